/*
 * Reads the text file through the lexer and writes its vectors as little-endian doubles. The
 * header comes first: the number of patterns and the two vector lengths, which are checked against
 * those expected. Then convert_patterns runs through the patterns with always one token read
 * ahead, by which it tells whether an output vector, another pattern or the end follows. Errors
 * travel up as positive numbers inside and are negated on the way out, where positive results are
 * counts.
 */
#include "netrt/pattern_file.h"

#include "netrt/reserve.h"
#include "platform/cp437.h"
#include "platform/little_endian.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A longer vector doesn't fit into a block of the PC's memory.
constexpr int longest_vector = 8191;

// The keyword is in lower case.
bool is_keyword(const nn_pat_lexer& lexer, std::string_view keyword) {
    // Only the letters found in the file are folded, and only A to Z.
    const auto same_letter = [](char found, char wanted) {
        return (found >= 'A' && found <= 'Z' ? found - 'A' + 'a' : found) == wanted;
    };
    const std::string_view text = text_of(lexer);
    // Both ends are given, so the lengths must match too and a mere beginning of the keyword
    // doesn't count.
    return std::equal(text.begin(), text.end(), keyword.begin(), keyword.end(), same_letter);
}

void complain(nn_pat_lexer& lexer, std::string_view utf8_message) {
    nn_pat_error_text(lexer, text_of(lexer).size(), cp437(utf8_message));
}

// The value of a number token, whatever the host's locale. One without digits is 0.
double real_value(std::string_view token) {
    // from_chars takes no plus sign, so both signs are removed here. After that a minus left in
    // the token can only belong to the exponent.
    const bool negative = token.starts_with('-');
    if (negative || token.starts_with('+'))
        token.remove_prefix(1);

    double size = 0;
    const std::errc error = std::from_chars(token.data(), token.data() + token.size(), size).ec;
    if (error == std::errc::invalid_argument)
        return 0;
    // An out-of-range number leaves `size` at 0. That suits 1e-400, which is too small, while
    // 1e400 has to become infinite.
    const bool negative_exponent = token.find('-') != std::string_view::npos;
    if (error == std::errc::result_out_of_range && !negative_exponent)
        size = HUGE_VAL;
    return negative ? -size : size;
}

int read_length(std::string_view keyword, nn_pat_lexer& lexer, std::int16_t& expected) {
    const int length = nn_pat_read_keyword_value(keyword, lexer);
    // 8191 doubles take 65528 bytes; one more would make 65536. The limit also keeps the length
    // within 16 bits.
    if (length < 0 || length > longest_vector)
        return NN_ERR_SYNTAX;
    if (expected >= 0 && length != expected)
        return NN_ERR_DIMENSIONS;
    expected = length;
    return NN_OK;
}

struct conversion {
    nn_pat_lexer& lexer;
    std::span<double> input;
    std::span<double> output;
    std::FILE* binary;
    nn_token token = NN_TOK_EOF; // the one after what is converted so far
};

int convert_vector(conversion& work, std::span<double> vector) {
    // The whole vector is read before any of it is written. On failure the lexer's text holds the
    // message.
    if (!nn_pat_read_vector(vector, work.lexer))
        return NN_ERR_COMPONENT;
    for (const double component : vector)
        if (!dos::write(work.binary, dos::to_little_endian(component)))
            return NN_ERR_FILE;
    // Keeps the rule that the lexer stands on the token after the vector, which the next keyword
    // test looks at.
    work.token = nn_pat_next_token(work.lexer);
    return NN_OK;
}

// Expects the lexer on the keyword "i". An output vector, marked "o" or "d", must be there exactly
// if the header gave it a length above 0.
int convert_pattern(conversion& work) {
    if (!is_keyword(work.lexer, "i"))
        return NN_ERR_SYNTAX;
    if (const int error = convert_vector(work, work.input))
        return error;

    const bool output_follows = is_keyword(work.lexer, "o") || is_keyword(work.lexer, "d");
    if (work.output.empty())
        return output_follows ? NN_ERR_UNEXPECTED_OUTPUT : NN_OK;
    return output_follows ? convert_vector(work, work.output) : NN_ERR_NO_OUTPUT;
}

// Gives their number, which is less than declared if the text ends early, or an error number negated.
int convert_patterns(conversion work, int declared) {
    int count = 0;
    work.token = nn_pat_next_token(work.lexer);
    // Stops at the declared number, so further patterns in the text are not read. If 10 are
    // declared and the text ends after 7, the result is 7.
    for (; count < declared && work.token != NN_TOK_EOF; ++count)
        if (const int error = convert_pattern(work))
            return -error;

    // To the lexer a text that can't be read any further looks like one that ends.
    if (std::ferror(work.lexer.file) || !dos::flush(work.binary) || !dos::seek(work.binary, 0))
        return -NN_ERR_FILE;
    return count;
}

} // namespace

// A net without layers accepts only a file whose two lengths are 0.
nn_pattern_lengths nn_expected_lengths(const nn_net& net) {
    if (!net.first_layer)
        return {0, 0};
    const bool needs_no_targets =
        net.rule == learning_rule::hopfield || net.rule == learning_rule::competitive;
    return {net.first_layer->unit_count, needs_no_targets ? NN_ANY_LENGTH : net.last_layer->unit_count};
}

// The header has a fixed order: "muster", "input_elemente", "output_elemente". The binary file is
// created only after the header is accepted and the vectors have memory, so an error before that
// leaves no file to remove.
int nn_convert_pattern_file(std::string_view text_name, std::string_view binary_name, nn_file_creator create,
                            dos::file& binary, nn_pattern_lengths& lengths) {
    binary.reset();
    if (text_name.empty())
        return -NN_ERR_EMPTY_NAME;
    const dos::file text = dos::fopen(text_name, "rt");
    if (!text)
        return -NN_ERR_FILE;

    nn_pat_lexer lexer{text.get()};
    const int declared = nn_pat_read_keyword_value("muster", lexer);
    // Covers both an error and a file that declares no patterns, for which 0 is the result.
    if (declared <= 0)
        return declared;
    if (const int error = read_length("input_elemente", lexer, lengths.input))
        return -error;
    if (const int error = read_length("output_elemente", lexer, lengths.output))
        return -error;

    const auto input = nn_alloc_block<double>(lengths.input, reserve::vectors);
    const auto output = nn_alloc_block<double>(lengths.output, reserve::vectors);
    if (!input || !output)
        return -NN_ERR_MEMORY;
    // Must come before the creation, which could otherwise destroy the text that is being read.
    if (dos::same_file(text_name, binary_name))
        return -NN_ERR_FILE;
    binary = create(binary_name);
    if (!binary)
        return -NN_ERR_FILE;

    const int result = convert_patterns({lexer, input.span(), output.span(), binary.get()}, declared);
    if (result <= 0) {
        // Closed before it is removed, because some systems don't remove an open file.
        binary.reset();
        dos::remove(binary_name);
    }
    return result;
}

int nn_pat_read_keyword_value(std::string_view keyword, nn_pat_lexer& lexer) {
    // The lexer has already put its own message into the text, which a complaint here would
    // replace.
    if (nn_pat_next_token(lexer) == NN_TOK_ERROR)
        return -NN_ERR_SYNTAX;
    if (!is_keyword(lexer, keyword)) {
        complain(lexer, "Schlüsselwort '" + std::string(keyword) + "' fehlt");
        return -NN_ERR_SYNTAX;
    }

    const bool is_number = nn_pat_next_token(lexer) == NN_TOK_NUMBER;
    // Conversion stops at the first character that isn't a digit, so 12.7 counts as 12. A number
    // too large for a long comes back as the largest long and fails the range check.
    const long value = std::strtol(lexer.text.data(), nullptr, 10);
    if (!is_number || value < 0 || value > INT16_MAX) {
        complain(lexer, "Wertangabe fehlerhaft");
        return -NN_ERR_SYNTAX;
    }
    return static_cast<int>(value);
}

bool nn_pat_read_vector(std::span<double> vector, nn_pat_lexer& lexer) {
    // An empty vector takes no token. After a failure the components before the bad token keep
    // their new values.
    for (double& component : vector) {
        if (nn_pat_next_token(lexer) != NN_TOK_NUMBER) {
            complain(lexer, "Vektorkomponente fehlerhaft");
            return false;
        }
        component = real_value(text_of(lexer));
    }
    return true;
}
