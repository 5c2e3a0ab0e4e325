/*
 * Checks drawing at the level of pixels: operations on rectangles, text with colour escapes and
 * hotkeys, the text cursor and the line editor. The rectangle test works out the expected screen
 * pixel by pixel from a simple rule and compares everything, so pixels changed by mistake show up
 * as well. The text tests mostly draw a result in two ways and compare the two areas. A prepared
 * text carries the position of its hotkey in its first byte, which both the drawing and the width
 * have to take into account.
 */
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/drawing.h"
#include "wintk/line_editor.h"
#include "wintk/text.h"

namespace {

using planes = toolkit_fixture;

// Each operation is checked against its rule for a single pixel.
TEST_F(planes, operations_change_exactly_the_pixels_of_their_rectangle) {
    // Each operation is paired with its rule, which gets the pixel's place on the screen and its
    // old colour.
    const struct {
        void (*draw)(const ui_rect& area);
        int (*rule)(int x, int y, int old);
    } operations[] = {
        {[](const ui_rect& area) { ui_fill_dither(area, 0x21); },
         [](int x, int y, int) { return (x + y) % 2 + 1; }},
        {[](const ui_rect& area) { ui_set_intensity(area, true); },
         [](int, int, int old) { return old | 8; }},
        {[](const ui_rect& area) { ui_set_intensity(area, false); },
         [](int, int, int old) { return old & 7; }},
        {ui_invert_rect, [](int, int, int old) { return old ^ colour::magenta; }},
        {[](const ui_rect& area) { ui_replace_color(area, 3, 12); },
         [](int, int, int old) { return old == 3 ? 12 : old; }},
    };
    const bgi::viewport whole = {0, 0, 639, 349, true};
    const struct {
        bgi::viewport view;
        // The given rectangle counts from the viewport, the changed one from the screen, with both
        // ends included.
        ui_rect given, changed;
    } places[] = {
        {whole, {16, 5, 23, 40}, {16, 5, 23, 40}},
        {whole, {18, 5, 21, 40}, {18, 5, 21, 40}},
        {whole, {101, 40, 13, 6}, {13, 6, 101, 40}},
        {whole, {700, 5, 800, 9}, {0, 0, -1, -1}},
        {{0, 0, 639, 349, false}, {-30, -30, 700, 500}, {0, 0, 639, 349}},
        {{11, 20, 60, 50, true}, {-5, 2, 100, 100}, {11, 22, 60, 50}},
        {{11, 20, 60, 50, false}, {-5, 2, 100, 100}, {6, 22, 111, 120}},
    };
    const display::adapter_state start = display::state();
    const std::vector<std::uint8_t> before = screen_pixels();
    for (const auto& [draw, rule] : operations)
        for (const auto& [view, given, changed] : places) {
            std::vector<std::uint8_t> expected = before;
            for (int y = changed.y1; y <= changed.y2; ++y)
                for (int x = changed.x1; x <= changed.x2; ++x)
                    expected[y * display::width + x] = rule(x, y, before[y * display::width + x]);
            // Puts the whole adapter back first, so each case starts from the same picture and
            // registers. The viewport and the colour are set after that; inverting uses the
            // current colour.
            display::state() = start;
            bgi::setviewport(view);
            bgi::setcolor(colour::magenta);
            draw(given);
            EXPECT_TRUE(screen_is(expected)) << "from x = " << given.x1;
            // The visible rows end after 350 * 80 bytes. The 800 bytes behind them are ten more
            // rows, where a missing cut at the bottom would leave traces.
            EXPECT_THAT(display::memory(0, 350 * 80, 800), testing::Each(0));
        }
}

class text : public toolkit_fixture {
protected:
    text() { ui_fill_rect({0, 0, 639, 349}, colour::white); }
};

TEST_F(text, colour_escapes_take_no_room) {
    EXPECT_EQ(ui_text_width(""), 0);
    // Only the four letters count, 4 * 8 = 32. A tab takes the next character with it as a colour,
    // and a tab at the very end takes no room either.
    EXPECT_EQ(ui_text_width("ab\t\4cd\t"), 32);
    ui_out_text(8, 8, "ab\t\4cd", colour::blue);
    // The escape switches to red on the way, but the current colour afterwards is the one that was
    // passed in.
    EXPECT_EQ(bgi::getcolor(), colour::blue);
    const std::vector<std::string> escaped = colours_in({0, 8, 60, 16});
    ui_out_text(8, 28, "ab", colour::blue);
    ui_out_text(24, 28, "cd", colour::red);
    EXPECT_EQ(escaped, colours_in({0, 28, 60, 36}));
}

TEST_F(text, preparing_puts_the_hotkeys_index_in_front_once) {
    const std::string far(30, 'x');
    // The first byte is the letter's position counted from 1, in octal here: \11 is 9 and \37 is
    // 31. Position 32 would be the code of a space and look like ordinary text, so a hotkey that
    // far along is left as written. An ampersand before a space or at the end marks nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"&Beenden", "\1Beenden"},
        {"Dr&uck", "\3Druck"},
        {"&A & B", "\1A & B"},
        {"Drucken &u. A&B", "\11Drucken u. A&B"},
        {"ohne", "ohne"},
        {"Ende&", "Ende&"},
        {"", ""},
        {far + "&y", '\37' + far + "y"},
        {far + "x&y", far + "x&y"},
    };
    for (auto [written, prepared] : cases) {
        const int index = written == prepared ? 0 : prepared[0];
        EXPECT_EQ(ui_prepare_hotkey(written), index);
        // A second call finds the text prepared, or without a hotkey, and must leave it alone.
        EXPECT_EQ(ui_prepare_hotkey(written), 0);
        EXPECT_EQ(written, prepared);
    }
    EXPECT_FALSE(ui_hotkey_letter(""));
}

TEST_F(text, the_underline_is_under_the_hotkey_letter) {
    // Position 9 is stored as the byte that also starts a colour escape, so the case with place 8
    // shows that the two are not confused. In the last case the escape takes no room and the
    // letter stays at place 2.
    const std::pair<std::string, int> cases[] = {
        {"&abc", 0}, {"abcdefgh&ij", 8}, {"abcdefghi&j", 9}, {"\t\1ab&cdefghi", 2}};
    int y = 0;
    for (auto [written, place] : cases) {
        y += 20;
        ui_prepare_hotkey(written);
        ui_out_hotkey_text(0, y, written, colour::blue);
        const std::string expected = std::string(100, 'F').replace(8 * place, 8, 8, '1');
        EXPECT_THAT(colours_in({0, y + 8, 99, y + 8}), ElementsAre(expected)) << place;
    }
}

TEST_F(text, the_cursor_is_taller_in_insert_mode) {
    // The insert cursor is six rows high, from 3 to 8, and stands behind the space at x = 8. The
    // overwrite cursor fills rows 7 and 8 only, at x = 0.
    ui_draw_text_cursor(0, 0, " ", 1, true);
    ui_draw_text_cursor(0, 0, " ", 0, false);
    EXPECT_THAT(colours_in({6, 2, 16, 9}),
                ElementsAre("FFFFFFFFFFF", "FF00000000F", "FF00000000F", "FF00000000F", "FF00000000F",
                            "0000000000F", "0000000000F", "FFFFFFFFFFF"));
}

// A '|' marks the cursor. The line takes five digits or points.
TEST_F(text, the_line_editor_keeps_text_cursor_and_screen_in_step) {
    constexpr bool insert = true;
    constexpr bool overwrite = false;
    // A comma is taken as a point. In a full line the cursor stops on the last character instead
    // of behind it, inserting is refused and overwriting still works. Keys that merely have
    // nothing to move or delete are accepted.
    const struct {
        std::string before;
        bool mode;
        int key_code;
        std::string after; // empty if the key is refused
    } cases[] = {
        {"1|23", insert, '9', "19|23"},
        {"1|23", overwrite, '9', "19|3"},
        {"123|", overwrite, ',', "123.|"},
        {"1234|", insert, '5', "1234|5"},
        {"12|345", insert, '9', ""},
        {"1234|5", overwrite, '9', "1234|9"},
        {"1|23", insert, 'x', ""},
        {"1|23", insert, key::f1, ""},
        {"12|3", insert, key::backspace, "1|3"},
        {"|12", insert, key::backspace, "|12"},
        {"1|23", insert, key::del, "1|3"},
        {"12|", insert, key::del, "12|"},
        {"12|3", insert, key::home, "|123"},
        {"|123", insert, key::end, "123|"},
        {"|12345", insert, key::end, "1234|5"},
        {"1234|5", insert, key::right, "1234|5"},
        {"1|2", insert, key::right, "12|"},
        {"12|", insert, key::right, "12|"},
        {"1|2", insert, key::left, "|12"},
        {"|12", insert, key::left, "|12"},
        {"1|2", insert, key::insert, "1|2"},
    };
    const auto draw = [](int y, const std::string& line, int cursor, bool mode) {
        ui_fill_rect({0, y, 99, y + 10}, colour::white);
        ui_out_text(3, y, line, colour::black);
        ui_draw_text_cursor(3, y, line, cursor, mode);
    };
    for (const auto& [before, first_mode, key_code, after] : cases) {
        // The cursor is the index of the mark, so it is looked up before the mark is removed.
        int cursor = static_cast<int>(before.find('|'));
        std::string line = std::string(before).erase(cursor, 1);
        bool mode = first_mode;
        draw(0, line, cursor, mode);
        // The editor changes line, cursor and mode in place and updates the screen itself, so the
        // old state had to be drawn first.
        EXPECT_EQ(ui_line_edit_key(3, 0, line, "0123456789.", key_code, 5, true, cursor, mode),
                  !after.empty());
        EXPECT_EQ(std::string(line).insert(cursor, 1, '|'), after.empty() ? before : after);
        EXPECT_EQ(mode != first_mode, key_code == key::insert);
        draw(20, line, cursor, mode);
        // The line as the editor left it must equal the same state drawn afresh 20 rows below,
        // with no rest of the old text or cursor.
        EXPECT_EQ(colours_in({0, 0, 99, 10}), colours_in({0, 20, 99, 30})) << before << " with " << key_code;
    }
}

} // namespace
