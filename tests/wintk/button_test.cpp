/*
 * Checks the size, look and handling of buttons in a window with one of each kind. Looks are
 * compared as small blocks of pixels, written as one hexadecimal digit per pixel. Input is queued
 * on the scripted machine first and handled when the events are collected, so a check in the
 * middle of a press has to be part of the script. Commands reach the caller as events, while
 * toggle buttons also keep their state in the entry behind them.
 */
#include "tests/wintk/showcase.h"
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/button.h"
#include "wintk/item.h"

namespace {

class buttons : public toolkit_fixture {
protected:
    showcase controls{13, 10};
    // Refers to the window of the controls above, so it has to be declared after them.
    ui_window& window = *controls.window;

    // Five by five pixels.
    static std::vector<std::string> top_left_corner(const ui_item& item) {
        const ui_rect area = ui_item_area(item);
        return colours_in({area.x1, area.y1, area.x1 + 4, area.y1 + 4});
    }
};

TEST_F(buttons, sizes_follow_from_text_image_and_minimum) {
    // The index byte in front of the text takes no room. Seven letters of 8 pixels stay below the
    // standard minimum of 89, while ten letters give 80 + 25 = 105, or 80 + 8 = 88 in the tight
    // form.
    EXPECT_EQ(ui_button_width("\1Abbruch", ui_button_standard), 89);
    EXPECT_EQ(ui_button_width("0123456789", ui_button_standard), 105);
    EXPECT_EQ(ui_button_width("0123456789", ui_button_tight), 88);
    EXPECT_EQ(ui_button_width("0123456789", 120), 120);
    EXPECT_THAT(
        (std::array{ui_button_height(-1), ui_button_height(0), ui_button_height(5), ui_button_height(30)}),
        ElementsAre(22, 23, 22, 30));

    ui_picture picture(32, 32);
    ui_entry entry = {.image = picture.image()};
    // A style outside the known ones yields no button.
    EXPECT_EQ(ui_add_button(window, static_cast<ui_button_style>(5), 0, 0, 0, 0, entry), nullptr);
    const ui_item* button = ui_add_button(window, UI_BUTTON_IMAGE, 0, 0, 40, 0, entry);
    // The given width is kept as it is. The height of 0 is worked out from the image: its last row
    // 31 plus 4 makes 35.
    EXPECT_EQ(std::pair(button->x2, button->y2), std::pair(40, 35));
}

TEST_F(buttons, look_raised_focused_or_pressed_in) {
    const ui_item& focused = controls.item(&controls.text_button);
    // The button with the focus has a black frame of two pixels, where the others begin with a
    // white line and a single black one.
    EXPECT_THAT(top_left_corner(focused), ElementsAre("F0000", "00000", "00FFF", "00FFF", "00FF7"));
    EXPECT_THAT(top_left_corner(controls.item(&controls.image_button)),
                ElementsAre("FFFFF", "FF000", "F0FFF", "F0FFF", "F0FF7"));
    EXPECT_THAT(top_left_corner(controls.item(&controls.disabled_button)),
                ElementsAre("FFFFF", "FF000", "F0888", "F0888", "F0887"));
    const ui_rect area = ui_item_area(focused);
    EXPECT_THAT(colours_in({area.x2 - 4, area.y1 + 2, area.x2, area.y1 + 4}),
                ElementsAre("FFF00", "FF800", "78800"));
    EXPECT_EQ(place_of("OK"), (screen_point{area.x1 + 23, area.y1 + 9}));
}

TEST_F(buttons, the_face_moves_while_it_is_held_and_a_release_on_it_counts) {
    const auto before = screen_pixels();
    const screen_point text = *place_of("OK");
    point_at(controls.item(&controls.text_button));
    machine.button_down()
        .then([&] {
            // This runs while the button is held: the text has moved by one pixel to the right and
            // down.
            EXPECT_EQ(place_of("OK"), (screen_point{text.x + 1, text.y + 1}));
        })
        .button_up();
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND));
    EXPECT_TRUE(screen_is(before));

    // The pointer is still on the button here. Leaving before the release cancels the press, and
    // the face must go back to its place.
    machine.button_down().move_to(0, 0).button_up();
    EXPECT_THAT(events(window), IsEmpty());
    EXPECT_TRUE(screen_is(before));
}

TEST_F(buttons, a_press_on_nothing_that_slides_on_to_one_does_not_count) {
    // The press starts on the bare window, so the release on the button must not count for it.
    machine.move_to(100, 100).button_down();
    point_at(controls.item(&controls.text_button));
    machine.button_up();
    EXPECT_THAT(events(window), IsEmpty());
}

TEST_F(buttons, toggles_switch_by_click_enter_and_hotkey) {
    const ui_item& toggle = controls.item(&controls.toggle_image_button);
    click(toggle);
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND));
    EXPECT_TRUE(controls.toggle_image_button.toggled());
    // A toggled button looks pressed in: the light grey at the end of this row gives way to white.
    EXPECT_EQ(top_left_corner(toggle).back(), "00FFF");

    const pc::milliseconds start = machine.uptime();
    // The click has made the toggle the current item, so enter goes to it. The key has no release,
    // so the press is shown for a fixed time, which the scripted clock counts as 225 milliseconds.
    EXPECT_EQ(ui_button_key(*window.current, key::enter), UI_EV_COMMAND);
    EXPECT_EQ((machine.uptime() - start).count(), 225);
    EXPECT_FALSE(controls.toggle_image_button.toggled());
    EXPECT_EQ(top_left_corner(toggle).back(), "00FF7");

    // With alt the letter works as a hotkey, moves the focus and switches the button. Without alt
    // it is handed on as an ordinary key.
    machine.press(key::alt('g')).press('g');
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND, 'g'));
    EXPECT_EQ(window.current, &controls.item(&controls.toggle_button));
    EXPECT_FALSE(controls.toggle_button.toggled());
}

TEST_F(buttons, a_disabled_one_does_nothing_and_is_off) {
    click(controls.item(&controls.disabled_button));
    machine.press(key::alt('w'));
    EXPECT_THAT(events(window), IsEmpty());

    // The entry is marked as toggled but not as enabled, and must count as off once it is drawn.
    controls.toggle_button.flags = UI_ENTRY_TOGGLED;
    ui_item_draw(controls.item(&controls.toggle_button));
    EXPECT_FALSE(controls.toggle_button.toggled());
}

TEST_F(buttons, an_umlaut_can_be_the_hotkey) {
    // The letter lies outside ASCII, so the text is converted to the code page of the display
    // before the hotkey is looked for.
    ui_entry entry = {cp437("&Über"), UI_ENTRY_ENABLED};
    const ui_item* button = ui_add_button(window, UI_BUTTON_TEXT, 20, 60, 0, 0, entry);
    machine.press(0x11A);
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND));
    EXPECT_EQ(window.current, button);
}

TEST_F(buttons, losing_the_focus_puts_a_checkerboard_back) {
    window.colour = ui_checkerboard(colour::cyan, colour::white);
    ui_window_draw(window);
    machine.press(key::tab);
    events(window);
    // The focus frame covered pixels of the window itself. They must get the pattern of cyan and
    // white back, not a single colour.
    EXPECT_EQ(top_left_corner(controls.item(&controls.text_button)).front(), "3F3F3");
}

} // namespace
