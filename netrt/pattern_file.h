// Converts a text pattern file, which people write, into a binary one, whose patterns can be read by
// number. docs/file-formats.md describes both.
#pragma once

#include "netrt/net.h"
#include "netrt/pattern_lexer.h"
#include "platform/file.h"

#include <span>
#include <string_view>

// The numbers of components in a pattern's two vectors.
struct nn_pattern_lengths {
    std::int16_t input;
    std::int16_t output;
};

// As an expected length, this or any other negative number accepts every length.
constexpr std::int16_t NN_ANY_LENGTH = -1;

// The lengths of the patterns that suit a net.
nn_pattern_lengths nn_expected_lengths(const nn_net& net);

// Creates a file to be written and read; null on failure.
using nn_file_creator = dos::file (*)(std::string_view name);

// Gives the number of patterns, or an error number negated. `lengths` are those expected, and become those
// of the file. If there is a pattern, `binary` is open at its start; if not, the binary file is not kept.
int nn_convert_pattern_file(std::string_view text_name, std::string_view binary_name, nn_file_creator create,
                            dos::file& binary, nn_pattern_lengths& lengths);

// Reads a keyword and gives the number after it, which must be 0 to 32767; else -NN_ERR_SYNTAX.
int nn_pat_read_keyword_value(std::string_view keyword, nn_pat_lexer& lexer);

// Fills the vector from the text file; false at a token that is no number.
[[nodiscard]] bool nn_pat_read_vector(std::span<double> vector, nn_pat_lexer& lexer);
