/*
 * Takes characters from the file one at a time and groups them into tokens, each left in the
 * lexer's text until the next call replaces it. One character of lookahead is enough, because the
 * first character after blanks and comments decides the kind of token and each further one either
 * continues it or stays for the next call. On an error the message takes the place of the token in
 * the same buffer, so callers find it where the text was.
 */
#include "netrt/pattern_lexer.h"

#include "platform/cp437.h"
#include "platform/file.h"
#include "platform/format.h"

#include <algorithm>
#include <string>

namespace {

// Leaves room in the buffer for the NUL that ends the text.
constexpr std::size_t longest_token = 77;
constexpr std::size_t longest_quote = 12;

bool is_one_of(int character, std::string_view set) {
    // EOF must be ruled out before the cast, which would make an ordinary character of it.
    return character != EOF && set.find(static_cast<char>(character)) != std::string_view::npos;
}

bool is_between(int character, char32_t first, char32_t last) {
    // The limits are converted to code page 437, so a range covers what lies between them there
    // and not in Unicode.
    return character >= cp437(first) && character <= cp437(last);
}

bool is_blank(int character) { return is_one_of(character, " \t\r\n"); }
bool is_comment_mark(int character) { return is_one_of(character, "!#"); }
bool is_digit(int character) { return is_between(character, U'0', U'9'); }
bool is_sign(int character) { return is_one_of(character, "+-"); }
bool is_point(int character) { return is_one_of(character, ".,"); }
bool is_exponent_mark(int character) { return is_one_of(character, "Ee"); }
bool is_path_character(int character) { return is_one_of(character, "\\.:!-"); }

bool is_letter(int character) {
    // In code page 437 the accented letters lie in two runs with currency and other signs between
    // them, and ß stands apart.
    return is_between(character, U'A', U'Z') || is_between(character, U'a', U'z') ||
           is_between(character, U'Ç', U'Ü') || is_between(character, U'á', U'Ñ') || character == cp437(U'ß');
}

// Tested before starts_name, so a digit, sign or point can be inside a name but not begin one.
bool starts_number(int character) { return is_digit(character) || is_sign(character) || is_point(character); }
bool starts_name(int character) { return is_letter(character) || character == '\\'; }

// An exclamation mark opens a comment only between tokens. Inside a name it belongs to the name,
// whereas # ends it.
bool continues_name(int character) {
    return is_letter(character) || is_digit(character) || is_one_of(character, "$_") ||
           is_path_character(character);
}

int peek(nn_pat_lexer& lexer) {
    if (!lexer.ahead)
        lexer.ahead = dos::read_text_char(lexer.file);
    return *lexer.ahead;
}

int take(nn_pat_lexer& lexer) {
    const int character = peek(lexer);
    // EOF stays in `ahead`, so every later call sees it again without another read.
    if (character != EOF)
        lexer.ahead.reset();
    // Lines are counted when the break is taken, not when it is peeked at. A message about the
    // last token of a line therefore still names that line.
    if (character == '\n')
        ++lexer.line;
    return character;
}

// Keeps as much as fits.
void set_text(nn_pat_lexer& lexer, std::string_view text) {
    // copy adds no NUL, and one place is kept free for it.
    const std::size_t length = text.copy(lexer.text.data(), lexer.text.size() - 1);
    lexer.text[length] = '\0';
}

// Moves the next character to the token if it is of this class.
bool accept(nn_pat_lexer& lexer, std::string& token, bool (*is_of_class)(int)) {
    if (!is_of_class(peek(lexer)))
        return false;
    token += static_cast<char>(take(lexer));
    return true;
}

// The same for a run of them; false if there is none.
bool accept_all(nn_pat_lexer& lexer, std::string& token, bool (*is_of_class)(int)) {
    bool any = false;
    while (accept(lexer, token, is_of_class))
        any = true;
    return any;
}

nn_token fail(nn_pat_lexer& lexer, std::string_view token, std::string_view utf8_message) {
    // The token goes into the buffer first, because the message quotes from there. One that is too
    // long is cut, and the quote then shows the end of what fitted.
    set_text(lexer, token);
    nn_pat_error_text(lexer, text_of(lexer).size(), cp437(utf8_message));
    return NN_TOK_ERROR;
}

// False if the file ends first.
bool skip_past(nn_pat_lexer& lexer, int mark) {
    // A comment ends at the same mark that opened it, so a # inside ! marks is skipped like any
    // other character. It may span lines, which take goes on counting.
    for (int character = take(lexer); character != EOF; character = take(lexer))
        if (character == mark)
            return true;
    return false;
}

nn_token read_number(nn_pat_lexer& lexer) {
    std::string token;
    // Every part is optional, so a lone sign or point is a number token too. What doesn't fit
    // starts the next token: 3-4 gives 3 and -4.
    accept(lexer, token, is_sign);
    accept_all(lexer, token, is_digit);
    if (accept(lexer, token, is_point))
        accept_all(lexer, token, is_digit);
    // An E right after the digits is always taken as an exponent, so 5e without digits is an error
    // and not a number followed by a name.
    if (accept(lexer, token, is_exponent_mark)) {
        accept(lexer, token, is_sign);
        if (!accept_all(lexer, token, is_digit))
            return fail(lexer, token, "Exponentenziffern fehlen");
    }
    if (token.size() > longest_token)
        return fail(lexer, token, "Zahlangabe zu lang");

    set_text(lexer, token);
    // Works on the lexer's buffer, so the text must be set before.
    nn_pat_replace_char(lexer, ',', '.');
    return NN_TOK_NUMBER;
}

nn_token read_name(nn_pat_lexer& lexer) {
    std::string token;
    accept_all(lexer, token, continues_name);
    const bool is_path = std::any_of(token.begin(), token.end(), is_path_character);
    if (token.size() > longest_token)
        return fail(lexer, token, is_path ? "Dateiname zu lang" : "String zu lang");

    set_text(lexer, token);
    return is_path ? NN_TOK_FILE_NAME : NN_TOK_NAME;
}

nn_token refuse_character(nn_pat_lexer& lexer) {
    // The character is taken, or the next call would meet it again. For $ the message says
    // [$]=ASCII 036; one outside the printable ASCII range appears only as a number, since the
    // message is still to be converted from UTF-8.
    const int character = take(lexer);
    return fail(lexer, "",
                is_between(character, U' ', U'~')
                    ? dos::format("Ungültiges Zeichen [%c]=ASCII %.3d", character, character)
                    : dos::format("Ungültiges Zeichen ASCII %.3d", character));
}

} // namespace

nn_token nn_pat_next_token(nn_pat_lexer& lexer) {
    while (is_blank(peek(lexer)) || is_comment_mark(peek(lexer))) {
        const int skipped = take(lexer);
        if (is_comment_mark(skipped) && !skip_past(lexer, skipped))
            return fail(lexer, std::string(1, static_cast<char>(skipped)), "EOF innerhalb des Kommentars");
    }

    const int first = peek(lexer);
    if (first == EOF) {
        // Gives later complaints something to quote: a missing keyword at the end of the file is
        // reported with [EOF].
        set_text(lexer, "EOF");
        return NN_TOK_EOF;
    }
    if (starts_number(first))
        return read_number(lexer);
    if (starts_name(first))
        return read_name(lexer);
    return refuse_character(lexer);
}

void nn_pat_error_text(nn_pat_lexer& lexer, std::size_t length, std::string_view message) {
    std::string framed = dos::format("Fehler in Zeile %4.4d: ", lexer.line);
    if (length > 0) {
        // `length` must not exceed the length of the text. With 20 the quote is the characters
        // from 9 to 20.
        const std::size_t quoted = std::min(length, longest_quote);
        framed.append("[").append(text_of(lexer).substr(length - quoted, quoted)).append("]: ");
    }
    set_text(lexer, framed.append(message));
}

void nn_pat_replace_char(nn_pat_lexer& lexer, char from, char to) {
    std::replace(lexer.text.begin(), lexer.text.begin() + text_of(lexer).size(), from, to);
}
