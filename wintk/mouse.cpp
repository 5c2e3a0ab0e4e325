/*
 * Turns the mouse driver into readings and cursor control that work with or without a mouse: until
 * a reset succeeds, readings are zeros and the driver isn't asked. Hiding and showing share one
 * counter, and the driver is called only on the steps between 1 and 0. The cursor shapes are
 * worked out from text art at compile time.
 */
#include "wintk/mouse.h"

#include "platform/mouse.h"

#include <string_view>

namespace {

// '#' is black, '.' is white, and a blank lets the screen show through.
constexpr display::pointer_shape shape_from(const std::array<std::string_view, 16>& art) {
    display::pointer_shape shape = {};
    for (std::size_t y = 0; y < art.size(); ++y)
        for (const char mark : art[y]) {
            // The leftmost mark ends in bit 15. The row "#.#" with 13 blanks gives screen mask
            // 0x1FFF and cursor mask 0x4000.
            shape.screen_mask[y] = shape.screen_mask[y] << 1 | (mark == ' ');
            shape.cursor_mask[y] = shape.cursor_mask[y] << 1 | (mark == '.');
        }
    return shape;
}

pc::mouse_state driver_state() { return ui_mouse_present ? mouse::state() : pc::mouse_state{}; }

} // namespace

constexpr display::pointer_shape ui_cursor_arrow = shape_from({
    "##              ",
    "#.#             ",
    "#..#            ",
    "#...#           ",
    "#....#          ",
    "#.....#         ",
    "#......#        ",
    "#.......#       ",
    "#........#      ",
    "#.........#     ",
    "#.....#####     ",
    "#..##..#        ",
    "#.# #..#        ",
    "##   #..#       ",
    "     #..#       ",
    "      ###       ",
});

constexpr display::pointer_shape ui_cursor_disk = shape_from({
    "                ",
    "                ",
    "................",
    ".##############.",
    ".##############.",
    ".#############..",
    ".######..######.",
    ".#####....#####.",
    ".######..######.",
    ".##############.",
    ".######..######.",
    ".######..######.",
    ".######..######.",
    "................",
    "                ",
    "                ",
});

int ui_mouse_reset() {
    if (!mouse::reset())
        return 0;
    ui_mouse_present = true;
    return ui_mouse_installed;
}

// A nested hide goes on to -1, and its show only gets back to 0, so the cursor stays hidden until
// the outer show reaches 1.
void ui_mouse_hide() {
    if (--ui_mouse_level == 0)
        mouse::hide();
}

void ui_mouse_show() {
    if (++ui_mouse_level == 1)
        mouse::show();
}

void ui_mouse_set_cursor(const display::pointer_shape& shape) {
    // If the cursor is hidden already, the level goes from 0 to -1 and back, and it stays hidden.
    const ui_mouse_hidden guard;
    mouse::set_shape(shape);
}

int ui_mouse_buttons() { return driver_state().buttons; }
int ui_mouse_x() { return driver_state().x; }
int ui_mouse_y() { return driver_state().y; }

ui_mouse_reading ui_mouse_read() {
    const pc::mouse_state state = driver_state();
    return {state.x, state.y, (state.buttons & pc::mouse_state::left_button) != 0};
}

// Asks the driver over and over. Without a mouse the first reading has the button up, so this
// returns at once.
void ui_mouse_await_release() {
    while (ui_mouse_read().down) {
    }
}
