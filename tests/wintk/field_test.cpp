/*
 * Opens a window with one input field under test and a second one to move to, plays scripted keys
 * and clicks, and checks the buffer, the reported events and the pixels. The item works on the
 * fixture's own field, so a test sets its members before opening it and reads the buffer
 * afterwards. Verdict tests swap that buffer under an item that is already open.
 */
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/field.h"
#include "wintk/item.h"
#include "wintk/validation.h"

namespace {

class fields : public toolkit_fixture {
protected:
    ui_field field = {.label = "&Wert:", .flags = UI_FIELD_EDITABLE, .digits = 3, .decimals = 2};
    ui_field other = {.flags = UI_FIELD_EDITABLE, .digits = 3};
    ui_window* window = nullptr;

    // The field under test is at (20, 20) and has the focus.
    ui_item& open(ui_field_type type, const std::string& value) {
        // A test may open many fields in turn, so the previous window goes first; on the first
        // call the pointer is still null.
        ui_window_destroy(window);
        field.buffer = value;
        window = ui_window_create(400, 100, UI_FRAME_SINGLE, colour::white, nullptr);
        ui_item* item = ui_add_field(*window, type, 20, 20, field);
        ui_add_field(*window, UI_FIELD_TEXT, 20, 60, other);
        ui_window_open(*window, 0, 0, item, false, false);
        return *item;
    }

    void expect_verdicts(ui_field_type type, const std::string& complaint,
                         const std::vector<std::string>& good, const std::vector<std::string>& bad) {
        const ui_item& item = open(type, "");
        for (const std::string& value : good) {
            field.buffer = value;
            EXPECT_TRUE(ui_field_validate(item)) << value;
        }
        // Queued ahead of the first Enter, so it runs while the box for the first bad value is up;
        // later bad values are checked by verdict alone.
        machine.then([complaint] { EXPECT_TRUE(screen_shows(complaint)); });
        for (const std::string& value : bad) {
            field.buffer = value;
            // Each refused value opens a box that waits for a key, so Enter has to be queued
            // before the call that validates.
            machine.press(key::enter);
            EXPECT_FALSE(ui_field_validate(item)) << value;
        }
    }
};

TEST_F(fields, each_type_has_its_width_and_its_characters) {
    const struct {
        ui_field_type type;
        int digits, decimals, width;
        std::string value;
    } cases[] = {
        {UI_FIELD_TEXT, 9, 0, 9, "1ö-2,E+3 "},     {UI_FIELD_UNSIGNED, 3, 2, 6, "12.3"},
        {UI_FIELD_UNSIGNED, 3, 0, 3, "123"},       {UI_FIELD_SIGNED, 3, 2, 7, "1-2.+3"},
        {UI_FIELD_FILENAME, 12, 0, 12, "1Ö-2E3"},  {UI_FIELD_DATE, 10, 0, 10, "12,3"},
        {UI_FIELD_UNSIGNED_EXP, 3, 0, 7, "1-2+3"}, {UI_FIELD_SIGNED_EXP, 3, 2, 11, "1-2.+3"},
    };
    for (const auto& [type, digits, decimals, width, value] : cases) {
        field.digits = digits;
        field.decimals = decimals;
        const ui_item& item = open(type, "99");
        // The width counts the digits, a point plus decimals if there are decimals, one sign, and
        // four places for an exponent. A signed exponent field with 3 digits and 2 decimals gets 3
        // + 3 + 1 + 4 = 11.
        EXPECT_EQ(item.x2 - item.x1, 8 * (width + 6) + 27) << type;
        // The first character typed replaces the old 99. Characters that do not suit the type are
        // dropped, a file name turns ö into Ö, and a field with decimals turns the comma into a
        // point.
        machine.type("1ö-2─,E+3 ");
        events(*window);
        EXPECT_EQ(utf8(field.buffer), value);
        EXPECT_EQ(place_of(value.substr(0, 1)), (screen_point{82, 24}));
    }
}

TEST_F(fields, a_number_is_highlighted_with_the_focus_and_right_aligned_without) {
    open(UI_FIELD_UNSIGNED, "  1.5");
    EXPECT_EQ(field.buffer, "1.5");
    // The highlight runs from x = 81 to 105: one pixel before the text at 82, then three
    // characters of 8 pixels.
    EXPECT_THAT(colours_in({68, 23, 107, 23}),
                ElementsAre("00" + std::string(11, 'F') + std::string(25, '0') + "FF"));
    machine.press(key::tab);
    events(*window);
    EXPECT_EQ(field.buffer, "   1.5");
    EXPECT_THAT(colours_in({68, 23, 107, 23}), ElementsAre("0" + std::string(39, 'F')));
    // Six places hold three blanks and the number, so the text starts at 82 + 3 * 8 = 106.
    EXPECT_EQ(place_of("1.5"), (screen_point{106, 24}));
}

TEST_F(fields, an_editing_key_first_keeps_the_value) {
    open(UI_FIELD_UNSIGNED, "1.5");
    // Typing at once would replace the value; Home first drops the highlight, so the 2 goes in
    // front of 1.5.
    machine.press(key::home).press(key::insert).type("2").press(key::up);
    EXPECT_THAT(events(*window), ElementsAre(key::home, key::insert, '2', key::up));
    EXPECT_EQ(field.buffer, "21.5");
    EXPECT_THAT(colours_in({70, 23, 120, 23}), ElementsAre(std::string(51, 'F')));
}

TEST_F(fields, enter_reports_and_may_move_on_and_hotkey_or_click_come_back) {
    ui_item& item = open(UI_FIELD_TEXT, "ab");
    for (const bool auto_next : {false, true}) {
        field.auto_next = auto_next;
        machine.press(key::enter);
        EXPECT_THAT(events(*window), ElementsAre(UI_EV_COMMAND));
        EXPECT_EQ(ui_item_is_current(item), !auto_next);
    }
    // The focus is on the other field by now. Alt+W brings it back with the value highlighted, so
    // x replaces ab; after the click, End lets y be appended.
    machine.press(key::alt('w')).type("x").press(key::tab);
    click(item);
    machine.press(key::end).type("y");
    EXPECT_THAT(events(*window), ElementsAre('x', key::end, 'y'));
    EXPECT_EQ(field.buffer, "xy");
}

TEST_F(fields, a_display_field_is_grey_and_takes_no_keys) {
    field.flags = 0;
    ui_item& item = open(UI_FIELD_SIGNED, "123456789");
    EXPECT_EQ(ui_field_key(item, '7'), '7');
    EXPECT_EQ(field.buffer, "123456789");
    EXPECT_EQ(display::pixel(item.x2, item.y2), colour::light_grey);
}

TEST_F(fields, numbers_are_validated) {
    const std::string complaint = "Zahl im falschen Datenformat!";
    // Leading blanks must pass because right alignment puts them there, while a trailing blank
    // fails. A point needs digits on both sides.
    expect_verdicts(UI_FIELD_UNSIGNED, complaint, {"1", "  123.45", "0.5"},
                    {"", "1234", "1.", ".5", "1.234", "-1", "12-5", "12-", "1E5", "1 "});
    expect_verdicts(UI_FIELD_SIGNED, complaint, {"-1", " + 1.5"}, {"-", "--1"});
    expect_verdicts(UI_FIELD_SIGNED_EXP, complaint, {"1.5", "-1.5E3", "1e-12", "1.25E+03"},
                    {"1E", "1E+", "1E123", "1.5E12-", "1.5E1-", "1.E3"});
    field.decimals = 0;
    expect_verdicts(UI_FIELD_UNSIGNED, complaint, {"123"}, {"1.5", "1E"});
    expect_verdicts(UI_FIELD_UNSIGNED_EXP, complaint, {"12", "12E-3"}, {"-12", "1.5E3"});
}

TEST_F(fields, file_names_and_dates_are_validated) {
    expect_verdicts(UI_FIELD_FILENAME, "Ungültiger Dateiname!", {"A", "ABCDEFGH.NET", "*.*", "AB*.N*", "A."},
                    {"", ".NET", "ABCDEFGHI", "A.NETZ", "A.B.C", "A*B", "A.*B"});
    // The form is checked, not the calendar: 45.13.1 passes, but a day of 00 or a missing part
    // fails.
    expect_verdicts(
        UI_FIELD_DATE, "Falsches Datum!", {"24.12.2026", "01.002.7", "45.13.1"},
        {"", "1.2", "1.2.", "00.1.2026", "123.1.1", "1.1.12345", "1..1", ",.,.,", "1.1..", "1.1.1.1"});
    EXPECT_TRUE(ui_field_validate(open(UI_FIELD_TEXT, "")));
    // An item created without being set up as a field is refused.
    EXPECT_FALSE(ui_field_validate(*ui_item_create(*window, {})));
}

} // namespace
