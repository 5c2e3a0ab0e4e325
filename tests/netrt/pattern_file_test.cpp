/*
 * Pattern texts are converted to binary files of doubles, and the lexer beneath is tested by
 * itself. convert() writes p.lrn, calls nn_convert() and leaves the open result in `binary`, from
 * which components() reads the numbers. The tests fix how counts and numbers are read, which texts
 * are refused with which error, and that a conversion without patterns leaves no p.pat. For the
 * lexer, message_about() gives the text of the last token or of its error.
 */
#include "netrt/pattern_file.h"
#include "platform/cp437.h"
#include "platform/little_endian.h"
#include "tests/netrt/net_fixture.h"

#include <cmath>

namespace {

using testing::ElementsAre;

class pattern_file : public net_fixture {
protected:
    // -1 accepts the lengths that the text declares. The count starts at -1 so that a 0 found
    // afterwards must come from the conversion.
    int convert(const std::string& text, int expected_inputs = -1, int expected_outputs = -1) {
        write_file("p.lrn", text);
        inputs = expected_inputs;
        outputs = expected_outputs;
        count = -1;
        return nn_convert(net, "p.lrn", "p.pat", &binary, &inputs, &outputs, &count);
    }

    // All that the open file holds from where it stands.
    values components() {
        values found;
        // Ends at the first read that does not fill 8 bytes. The file's position moves along, so a
        // second call finds nothing more.
        for (std::byte bytes[8]; dos::read(binary.get(), bytes);)
            found.push_back(dos::from_little_endian<double>(bytes));
        return found;
    }

    static std::string message_about(const std::string& utf8_text,
                                     const std::function<void(nn_pat_lexer&)>& read) {
        // The lexer works on bytes of code page 437, so the text is converted on the way in and
        // its message on the way out.
        write_file("p.lrn", cp437(utf8_text));
        const dos::file text = dos::fopen("p.lrn", "rt");
        nn_pat_lexer lexer{text.get()};
        read(lexer);
        return utf8(text_of(lexer));
    }

    dos::file binary;
    std::int16_t inputs = 0;
    std::int16_t outputs = 0;
    std::int16_t count = 0;
};

// Ends in a blank, so that patterns can be appended directly.
std::string heading(const std::string& patterns, const std::string& inputs, const std::string& outputs) {
    return "muster " + patterns + " input_elemente " + inputs + " output_elemente " + outputs + " ";
}

TEST_F(pattern_file, becomes_records_of_doubles_in_a_file_that_is_open_at_its_start) {
    // Counts keep only their leading digits: +2,9 gives 2, and 2e3 gives 2 as well, not 2000. A
    // comment runs from ! to the end of the line or from # to #, and each hides the other's sign.
    // Keywords ignore case, d stands for o, and % ends the text.
    ASSERT_EQ(convert("! a # b\r\n ! MUSTER +2,9 Input_Elemente#!#2e3\toutput_elemente 1\r\n"
                      "I 1 2 O 3 i 4#x#5 d 6 % not read"),
              NN_OK);
    EXPECT_THAT((std::vector{inputs, outputs, count}), ElementsAre(2, 1, 2));
    EXPECT_THAT(components(), ElementsAre(1, 2, 3, 4, 5, 6));
    // Two patterns of two inputs and one output are 6 doubles of 8 bytes, with no header.
    EXPECT_EQ(read_file("p.pat").size(), 48);
}

TEST_F(pattern_file, is_never_converted_over_itself) {
    const std::string text = pattern_text(xor_patterns);
    write_file("p.lrn", text);
    inputs = outputs = NN_ANY_LENGTH;
    // Both names mean p.lrn, once by case and once by folder. The conversion has to notice that
    // before it opens its output, which would empty the text.
    EXPECT_EQ(nn_convert(nullptr, "P.LRN", ".\\p.lrn", &binary, &inputs, &outputs, &count), NN_ERR_FILE);
    EXPECT_EQ(read_file("p.lrn"), text);
}

TEST_F(pattern_file, a_number_ends_where_it_cannot_go_on) {
    // Exactly 17 numbers are declared, so a split at any other place fails or changes the list.
    // 1.2.3 becomes 1.2 and .3; a sign or comma without digits counts as 0; an exponent that is
    // too large gives infinity, one that is too small 0.
    ASSERT_EQ(convert(heading("1", "17", "0") + "i 1,5 1, 5 1.2.3 -.5+2 1E2 1.e-1 + , -e5 1e999-1e999 1e-999 "
                                                "0.1 00012"),
              NN_OK);
    EXPECT_EQ(components(),
              (values{1.5, 1, 5, 1.2, 0.3, -0.5, 2, 100, 0.1, 0, 0, 0, HUGE_VAL, -HUGE_VAL, 0, 0.1, 12}));
}

TEST_F(pattern_file, may_hold_fewer_patterns_than_it_declares) {
    // Byte 1A ends the text, so the third pattern is not seen. The count reported is that of the
    // patterns found, not the one declared.
    ASSERT_EQ(convert(heading("32767", "1", "0") + "i 1 i 2\x1A i 3"), NN_OK);
    EXPECT_EQ(count, 2);
    // Even with no inputs, the i that opens a pattern must be there.
    ASSERT_EQ(convert(heading("5", "0", "1") + "i o 7"), NN_OK);
    EXPECT_THAT(components(), ElementsAre(7));
}

TEST_F(pattern_file, without_a_pattern_there_is_no_binary_file) {
    const std::string one_to_one = heading("2", "1", "1");
    // Several rows lie just past a limit: 8191 is allowed as a length and 8192 is not, and 32768
    // is too many patterns. 65537 would pass as 1 if it were cut to 16 bits before the check.
    const std::pair<std::string, int> rows[] = {
        {"muster 0 %", NN_OK},
        {heading("2", "8191", "8191"), NN_OK},
        {"", NN_ERR_SYNTAX},
        {"muster 1 input-elemente 1", NN_ERR_SYNTAX},
        {heading("x", "1", "1"), NN_ERR_SYNTAX},
        {heading("1e ", "1", "1"), NN_ERR_SYNTAX},
        {heading("-3", "1", "1"), NN_ERR_SYNTAX},
        {heading("32768", "1", "1"), NN_ERR_SYNTAX},
        {heading("65537", "1", "1"), NN_ERR_SYNTAX},
        {heading("1", "-1", "1"), NN_ERR_SYNTAX},
        {heading("1", "8192", "1"), NN_ERR_SYNTAX},
        {heading("1", "1", "99999999999999999999999"), NN_ERR_SYNTAX},
        {one_to_one + "i 1 o 1 1 o 1", NN_ERR_SYNTAX},
        {one_to_one + "i1 o 1", NN_ERR_SYNTAX},
        {one_to_one + "# i 1 o 1 !", NN_ERR_SYNTAX},
        {one_to_one + "i o 1", NN_ERR_COMPONENT},
        {one_to_one + "i 1e+ o 1", NN_ERR_COMPONENT},
        {one_to_one + "i 1 o 1 i 1 o", NN_ERR_COMPONENT},
        {one_to_one + "i 1 i 1", NN_ERR_NO_OUTPUT},
        {one_to_one + "i 1 # o 1", NN_ERR_NO_OUTPUT},
        {heading("1", "1", "0") + "i 1 D 1", NN_ERR_UNEXPECTED_OUTPUT},
    };
    for (const auto& [text, result] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(convert(text), result);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(binary, nullptr);
        // Holds for the rows that give NN_OK too: without a pattern, no p.pat remains.
        EXPECT_THAT(folder.names(), ElementsAre("p.lrn"));
    }
}

TEST_F(pattern_file, lengths_must_be_those_of_the_caller_or_of_the_net) {
    const std::string text = pattern_text(xor_patterns);
    EXPECT_EQ(convert(text, 2, 1), NN_OK);
    EXPECT_EQ(convert(text, 3, -1), NN_ERR_DIMENSIONS);
    EXPECT_EQ(convert(text, -5, 0), NN_ERR_DIMENSIONS);

    for (std::int16_t number = 1; number <= 10; ++number) {
        const learning_rule rule{number};
        // With a net loaded, its own lengths count, and the 9 passed below is ignored. The two
        // inputs of the patterns fit, but their one output does not fit three units, so only the
        // rules that accept any output convert them.
        const bool any_output = rule == learning_rule::hopfield || rule == learning_rule::competitive;
        load(plan_net(rule, {{2}, {3}}));
        EXPECT_EQ(convert(text, 9, 1), any_output ? NN_OK : NN_ERR_DIMENSIONS) << number;
    }
}

TEST_F(pattern_file, trouble_with_either_file_is_reported) {
    EXPECT_EQ(nn_convert(nullptr, "missing.lrn", "p.pat", &binary, &inputs, &outputs, &count), NN_ERR_FILE);
    // A folder of that name keeps the output from being opened.
    std::filesystem::create_directory("p.pat");
    EXPECT_EQ(convert(pattern_text(xor_patterns)), NN_ERR_FILE);

    std::filesystem::remove("p.pat");
    // This Linux device can be opened, but writes to it fail as on a full disk, so here the
    // trouble comes only after the opening.
    std::filesystem::create_symlink("/dev/full", "p.pat");
    EXPECT_EQ(convert(pattern_text(xor_patterns)), NN_ERR_FILE);
    EXPECT_EQ(binary, nullptr);
}

TEST_F(pattern_file, the_lexer_tells_kinds_apart_and_explains_errors) {
    struct row {
        std::string text;
        nn_token kind;
        std::string token;
    };
    // The longest token allowed. One character more is an error, whose message quotes only the
    // last 12 characters, as the z at the end shows.
    const std::string longest(77, 'a');
    const row rows[] = {
        {" \n", NN_TOK_EOF, "EOF"},
        {"-1,5e+3x", NN_TOK_NUMBER, "-1.5e+3"},
        {"Größe_$1 x", NN_TOK_NAME, "Größe_$1"},
        {longest, NN_TOK_NAME, longest},
        {"a!b", NN_TOK_FILE_NAME, "a!b"},
        {"\\a", NN_TOK_FILE_NAME, "\\a"},
        {longest + "z\n", NN_TOK_ERROR, "Fehler in Zeile 0001: [aaaaaaaaaaaz]: String zu lang"},
        {longest + longest + ":", NN_TOK_ERROR, "Fehler in Zeile 0001: [aaaaaaaaaaaa]: Dateiname zu lang"},
        {std::string(78, '1'), NN_TOK_ERROR, "Fehler in Zeile 0001: [111111111111]: Zahlangabe zu lang"},
        {"\r\n1e-", NN_TOK_ERROR, "Fehler in Zeile 0002: [1e-]: Exponentenziffern fehlen"},
        {"#\n\n!", NN_TOK_ERROR, "Fehler in Zeile 0003: [#]: EOF innerhalb des Kommentars"},
        {"_a", NN_TOK_ERROR, "Fehler in Zeile 0001: Ungültiges Zeichen [_]=ASCII 095"},
        {"¢", NN_TOK_ERROR, "Fehler in Zeile 0001: Ungültiges Zeichen ASCII 155"},
    };
    for (const row& each : rows) {
        const auto read = [&](nn_pat_lexer& lexer) {
            EXPECT_EQ(nn_pat_next_token(lexer), each.kind) << each.text;
        };
        EXPECT_EQ(message_about(each.text, read), each.token);
    }

    // The value read is dropped, as only the message left in the lexer matters here.
    const auto read_count = [](nn_pat_lexer& lexer) { nn_pat_read_keyword_value("muster", lexer); };
    EXPECT_EQ(message_about("master 1", read_count),
              "Fehler in Zeile 0001: [master]: Schlüsselwort 'muster' fehlt");
    EXPECT_EQ(message_about("muster", read_count), "Fehler in Zeile 0001: [EOF]: Wertangabe fehlerhaft");
}

} // namespace
