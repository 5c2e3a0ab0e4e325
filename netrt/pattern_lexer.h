// Splits a text pattern file into numbers and names, and skips the comments between them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>

enum nn_token {
    NN_TOK_EOF = -1,
    NN_TOK_ERROR = 0,
    NN_TOK_NUMBER = 1,
    NN_TOK_NAME = 3,
    NN_TOK_FILE_NAME = 4, // a name with one of \ . : ! - in it
};

constexpr std::size_t LOOAKAHEAD_MAX = 80;

struct nn_pat_lexer {
    std::FILE* file;
    int line = 1;
    // The current token, or after an error the message about it. A NUL ends it.
    std::array<char, LOOAKAHEAD_MAX> text{};
    // A character that is read from the file but not yet taken.
    std::optional<int> ahead{};
};

inline std::string_view text_of(const nn_pat_lexer& lexer) { return lexer.text.data(); }

// Reads a token into `text`. In a number a decimal comma becomes a point.
nn_token nn_pat_next_token(nn_pat_lexer& lexer);

// Replaces `text` by a message that names the line and quotes the end of the text's first `length`
// characters.
void nn_pat_error_text(nn_pat_lexer& lexer, std::size_t length, std::string_view message);

void nn_pat_replace_char(nn_pat_lexer& lexer, char from, char to);
