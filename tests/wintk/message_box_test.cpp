/*
 * Opens message boxes and file error boxes, and checks their texts, layout, answers and clean-up.
 * A box does not return until it is answered, so each test queues its checks and the closing key
 * first and then makes the call; the checks run while the box is up. Where a call must open no
 * box, nothing is queued for it.
 */
#include "platform/process.h"
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/dos_errors.h"
#include "wintk/icons.h"
#include "wintk/message_box.h"
#include "wintk/slots.h"

namespace {

class message_boxes : public toolkit_fixture {
protected:
    // Each box must have given back its window by the end of the test.
    ~message_boxes() override { EXPECT_EQ(ui_window_count, 0); }

    scripted_pc& expect_texts(const ui_texts& texts) {
        // The texts are captured by value, as the check runs only when the box waits for input.
        return machine.then([texts] {
            for (const std::string& text : texts)
                EXPECT_TRUE(screen_shows(text)) << text;
        });
    }

    // The size of the box, and then the place of each button.
    scripted_pc& expect_layout(const std::vector<screen_point>& expected) {
        return machine.then([expected] {
            std::vector<screen_point> layout = {{ui_active_window->width, ui_active_window->height}};
            // Buttons are listed in the order of the window's items, with places relative to the
            // box.
            for (const ui_item* button : ui_window_items(*ui_active_window))
                layout.push_back({button->x1, button->y1});
            EXPECT_EQ(layout, expected);
        });
    }
};

TEST_F(message_boxes, each_kind_has_its_title_and_escape_presses_its_last_button) {
    const auto before = screen_pixels();
    expect_texts({"Fehler", "OK"}).press(key::escape);
    // The answer is the number of the button, counted from 1, so Escape gives the number of
    // buttons in the box.
    EXPECT_EQ(ui_error("Text"), 1);
    expect_texts({"Meldung"}).press(key::escape);
    EXPECT_EQ(ui_notice("Text"), 1);
    expect_texts({"Schwerer Fehler"}).press(key::escape);
    EXPECT_EQ(ui_fatal("Text"), 1);
    expect_texts({"Achtung", "Abbruch"}).press(key::escape);
    EXPECT_EQ(ui_warning("Text"), 2);
    expect_texts({"Frage", "Ja", "Nein"}).press(key::escape);
    EXPECT_EQ(ui_question(false, "Text"), 2);
    machine.press(key::escape);
    EXPECT_EQ(ui_question(true, "Text"), 3);
    EXPECT_TRUE(screen_is(before));
}

TEST_F(message_boxes, buttons_answer_to_enter_hotkey_and_click) {
    // The x matches no button and is ignored; Enter then presses the first one.
    machine.press('x').press(key::enter);
    EXPECT_EQ(ui_question(true, "Text"), 1);
    machine.press(key::alt('a'));
    EXPECT_EQ(ui_question(true, "Text"), 3);
    machine.click(320, 205);
    EXPECT_EQ(ui_question(true, "Text"), 2);
}

TEST_F(message_boxes, the_layout_follows_from_icon_lines_and_buttons) {
    const std::string line = "Zweihundert Pixel, genau.";
    machine.then([&line] {
        EXPECT_EQ(place_of(line), (screen_point{165 + 82, 116 + 46}));
        const ui_rect icon = ui_rect{0, 0, 27, 29}.moved(165 + 30, 116 + 35);
        const std::vector<std::string> shown = colours_in(icon);
        // Drawing the icon over itself must change nothing, which proves that it was already
        // there.
        ui_image_put(icon.x1, icon.y1, ui_hand_icon(), bgi::put_op::copy);
        EXPECT_EQ(colours_in(icon), shown);
    });
    // The 25 characters take 200 pixels, and 108 are added for icon and margins.
    expect_layout({{308, 117}, {109, 80}}).press(key::enter);
    ui_error(line);
    // Two more lines of 14 pixels raise the height from 117 to 145 and move the buttons from 80
    // down to 108.
    expect_layout({{281, 145}, {43, 108}, {150, 108}}).press(key::enter);
    ui_message_box(nullptr, "Titel", {"a", "b", "c"}, {"x", "y"});
    expect_layout({{381, 117}, {43, 80}, {144, 80}, {251, 80}}).press(key::enter);
    ui_question(true, "a");
}

TEST_F(message_boxes, twenty_lines_overhang_the_screen_and_more_are_dropped) {
    const auto before = screen_pixels();
    expect_texts({"erste", "zwanzigste"});
    // Nineteen lines beyond the first give 117 + 19 * 14 = 383. The 21st line is dropped before
    // measuring, so the width still comes from the ten letters of the last one shown.
    expect_layout({{188, 383}, {49, 346}}).press(key::enter);
    ui_error("erste", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "zwanzigste",
             "eine zu viel, und zu breit");
    EXPECT_TRUE(screen_is(before));
}

TEST_F(message_boxes, dos_errors_are_named_or_numbered) {
    // Error 0 means success and must show nothing.
    ui_dos_error_box(0, "NICHTS");
    expect_texts({"DOS-Fehler", "Datei nicht gefunden !"}).press(key::enter);
    ui_dos_error_box(dos::error::file_not_found, nullptr);
    // An error without a text of its own is shown by its number, padded to three places, with the
    // file name below.
    expect_texts({"DOS-Fehler Nr.  39:", "A.NET"}).press(key::enter);
    ui_dos_error_box(39, "A.NET");
    expect_texts({"DOS-Fehler Nr. 100!"}).press(key::enter);
    ui_dos_error_box(100, nullptr);
}

TEST_F(message_boxes, an_open_file_shows_the_disk_and_a_missing_one_a_box) {
    expect_texts({"Datei nicht gefunden :", "größe.txt"}).press(key::enter);
    EXPECT_FALSE(ui_fopen("größe.txt", "rb"));
    dos::file stream = ui_fopen("new.txt", "wb");
    // The disk cursor stays for as long as the file is open, and only closing it through the
    // toolkit brings the arrow back.
    EXPECT_EQ(display::state().pointer.shape, ui_cursor_disk);
    EXPECT_TRUE(ui_fclose(std::move(stream)));
    EXPECT_EQ(display::state().pointer.shape, ui_cursor_arrow);
    dos::remove("new.txt");
    EXPECT_FALSE(ui_fclose(nullptr));
}

TEST_F(message_boxes, a_long_file_name_is_cut_to_fit_the_screen) {
    const auto before = screen_pixels();
    // The shortest name is one character over the 65 that are shown; the others are far longer
    // than any line of the screen.
    for (const std::size_t length : {66, 4096, 9000}) {
        const std::string name = "start" + std::string(length - 5, 'x');
        expect_texts({name.substr(0, 65)});
        expect_layout({{639, 131}, {275, 94}}).press(key::enter);
        EXPECT_FALSE(ui_fopen(name.c_str(), "rb"));
        EXPECT_TRUE(screen_is(before));
    }
}

TEST_F(message_boxes, a_critical_error_shows_one_box_with_the_cursor_even_while_drawing) {
    // Hides the cursor as drawing code would; the box must show it and hide it again afterwards.
    const ui_mouse_hidden guard;
    machine.then([] {
        EXPECT_TRUE(display::state().pointer.visible);
        // A second error raised while the box is up must not open another, and only one Enter is
        // queued.
        dos::raise_critical_error(dos::critical::write_protected);
    });
    expect_texts({"Hardware-Fehler", "Laufwerk nicht bereit."}).press(key::enter);
    dos::raise_critical_error(dos::critical::drive_not_ready);
    EXPECT_FALSE(display::state().pointer.visible);

    expect_texts({"Hardware-Fehler Nr.  12"}).press(key::enter);
    // The low byte, 0x0C, is the error number 12.
    ui_critical_error_handler(0x800C);
}

} // namespace
