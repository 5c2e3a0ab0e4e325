/*
 * Builds push and toggle buttons as window items and plays out a press on them. ui_add_button
 * sizes an item and registers it with a table of functions, through which it is drawn and handed
 * the mouse or a key. An accepted press by either route shows the pressed look, then the released
 * one, and ends in complete_press, which flips a toggle and yields UI_EV_COMMAND. The state lives
 * in the program's ui_entry, reached through the item's descriptor and read afresh at each draw or
 * press.
 */
#include "wintk/button.h"

#include "platform/clock.h"
#include "wintk/bevel.h"
#include "wintk/drawing.h"
#include "wintk/event.h"
#include "wintk/focus.h"
#include "wintk/item.h"
#include "wintk/text.h"

#include <algorithm>

namespace {

constexpr ui_control button_control = {ui_item_kind::button, ui_button_draw, ui_button_draw_focus,
                                       ui_button_mouse, ui_button_key};

constexpr int standard_width = 89;
constexpr int standard_height = 23;
constexpr int image_margin = 4;

// How long a button that was pressed by a key shows each look.
constexpr int pressed_ms = 150;
constexpr int released_ms = 75;

bool shows_text(int style) { return style == UI_BUTTON_TEXT || style == UI_BUTTON_TOGGLE_TEXT; }
bool shows_image(int style) { return style == UI_BUTTON_IMAGE || style == UI_BUTTON_TOGGLE_IMAGE; }
bool toggles(int style) { return style == UI_BUTTON_TOGGLE_TEXT || style == UI_BUTTON_TOGGLE_IMAGE; }

// Relative to the window. The pixel around it is for the focus frame.
ui_rect face_of(const ui_item& item) { return ui_rect{item.x1, item.y1, item.x2, item.y2}.inset(1); }

// Draws the text twice, the darker copy last and one pixel further left, so that the lighter one
// shows as an edge on its right. The width is measured on the shown text, while the raw text goes
// to the hotkey drawing.
void draw_text(const ui_item& item) {
    const std::string_view text = ui_button_entry(item).text_or_empty();
    const ui_rect area = ui_item_area(item);
    const int x = area.x1 + (area.x2 - area.x1 - ui_text_width(ui_shown_text(text))) / 2 + 2;
    const int y = area.y1 + (area.y2 - area.y1 - ui_char_size) / 2 + 2;
    ui_out_hotkey_text(x, y, text, toggles(item.style) ? colour::cyan : colour::white);
    ui_out_hotkey_text(x - 1, y, text, toggles(item.style) ? colour::blue : colour::dark_grey);
}

void draw_image(const ui_item& item) {
    // Used without a null check: ui_add_button refuses an image style without an image, and the
    // entry must keep one for as long as the button is drawn.
    ui_image* image = ui_button_entry(item).image;
    const ui_rect area = ui_item_area(item);
    ui_image_put(area.x1 + (area.x2 - area.x1 - image->last_x) / 2,
                 area.y1 + (area.y2 - area.y1 - image->last_y) / 2, image, bgi::put_op::copy);
}

// Unlike ui_outline, these two can paint a checkerboard.

void paint_sides(const ui_rect& area, int colour_byte) {
    for (const int y : {area.y1, area.y2})
        ui_fill_colour({area.x1, y, area.x2, y}, colour_byte);
    for (const int x : {area.x1, area.x2})
        ui_fill_colour({x, area.y1, x, area.y2}, colour_byte);
}

void paint_corners(const ui_rect& area, int colour_byte) {
    for (const int y : {area.y1, area.y2})
        for (const int x : {area.x1, area.x2})
            ui_fill_colour({x, y, x, y}, colour_byte);
}

// The outline has rounded corners, and is twice as thick with the focus.
void draw_outline(const ui_item& item) {
    const ui_rect outer = ui_item_area(item);
    const bool focused = ui_item_is_current(item);
    // The inner ring is black either way. The outer ring is black with the focus and takes the
    // window's colour without it, which wipes an earlier thick frame. The corners come last,
    // because the sides have just painted over them.
    paint_sides(outer.inset(1), colour::black);
    paint_sides(outer, focused ? colour::black : item.window->colour);
    paint_corners(focused ? outer : outer.inset(1), item.window->colour);
}

void draw_toggle_state(const ui_item& item) {
    // The face shows its state by trading light grey for white, or back again, so a call that
    // finds the state unchanged does no harm. The cyan and blue of a toggle button's text are not
    // touched by the trade.
    const ui_rect top = ui_item_area(item).inset(4);
    if (ui_button_entry(item).toggled())
        ui_replace_color(top, colour::light_grey, colour::white);
    else
        ui_replace_color(top, colour::white, colour::light_grey);
}

int complete_press(ui_item& item) {
    // The flag must flip before the redraw, which reads it to choose the colours.
    if (toggles(item.style)) {
        ui_button_entry(item).flags ^= UI_ENTRY_TOGGLED;
        ui_button_draw_focus(item);
    }
    return UI_EV_COMMAND;
}

} // namespace

ui_item* ui_add_button(ui_window& window, ui_button_style style, int x, int y, int min_width, int min_height,
                       ui_entry& entry) {
    ui_rect area = {x, y, x, y};
    if (shows_text(style)) {
        // Comes before the measuring, which works on the prepared text.
        if (entry.text)
            ui_prepare_hotkey(*entry.text);
        area.x2 += ui_button_width(entry.text_or_empty(), min_width);
        area.y2 += ui_button_height(min_height);
    } else if (shows_image(style) && entry.image) {
        // With last_x 31 and no larger minimum the item ends at x + 35, and draw_image then puts
        // the image at x + 2, in the middle.
        area.x2 += std::max(entry.image->last_x + image_margin, min_width);
        area.y2 += std::max(entry.image->last_y + image_margin, min_height);
    } else {
        return nullptr;
    }
    return ui_add_item(window, area, button_control, style, &entry);
}

int ui_button_width(std::string_view text, int minimum) {
    // A text 80 pixels wide gives 88 when tight and 105 as standard. Up to a text width of 64 the
    // standard button stays at 89.
    const int tight = ui_text_width(ui_shown_text(text)) + 8;
    return minimum == ui_button_standard ? std::max(tight + 17, standard_width) : std::max(tight, minimum);
}

int ui_button_height(int minimum) {
    return std::max(ui_char_size + 14, minimum == ui_button_standard ? standard_height : minimum);
}

ui_entry& ui_button_entry(const ui_item& item) { return *static_cast<ui_entry*>(item.descriptor); }

bool ui_button_has_hotkey(const ui_item& item, int key_code) {
    // The text of an image button's entry is never drawn, so it gives no hotkey either.
    return shows_text(item.style) && ui_is_hotkey(ui_button_entry(item).text_or_empty(), key_code);
}

void ui_button_draw(ui_item& item) {
    const ui_mouse_hidden guard;
    ui_draw_button_face(*item.window, face_of(item));
    if (shows_text(item.style))
        draw_text(item);
    else
        draw_image(item);
    ui_button_draw_focus(item);
    // A disabled button loses its toggled flag for good; enabling it later does not bring the flag
    // back. The bevel comes last, as it also shifts the content already drawn.
    if (ui_entry& entry = ui_button_entry(item); !entry.enabled()) {
        entry.flags &= ~UI_ENTRY_TOGGLED;
        ui_bevel_pressed(*item.window, face_of(item));
    }
}

void ui_button_draw_focus(ui_item& item) {
    const bool enabled = ui_button_entry(item).enabled();
    // A disabled button can't keep the focus, so it hands it on and draws no frame of its own.
    if (ui_item_is_current(item) && !enabled) {
        ui_focus_pass_on(item);
        return;
    }
    const ui_mouse_hidden guard;
    if (!toggles(item.style) || item.focus)
        draw_outline(item);
    if (toggles(item.style) && enabled)
        draw_toggle_state(item);
}

int ui_button_mouse(ui_item& item) {
    if (!ui_button_entry(item).enabled()) {
        ui_item_await_release(item);
        return UI_EV_NONE;
    }
    ui_bevel_pressed(*item.window, face_of(item));
    // If the button is still down when the wait ends, the mouse has left the item and the press is
    // dropped. The released look is restored in either case, to undo the shift.
    const bool slid_off = ui_item_await_release(item).down;
    ui_bevel_released(*item.window, face_of(item));
    return slid_off ? UI_EV_NONE : complete_press(item);
}

int ui_button_key(ui_item& item, int key_code) {
    if (key_code != key::enter && !ui_button_has_hotkey(item, key_code))
        return key_code;
    // The key counts as used, so a disabled button's hotkey goes no further.
    if (!ui_button_entry(item).enabled())
        return UI_EV_NONE;
    ui_bevel_pressed(*item.window, face_of(item));
    dos::delay(pressed_ms);
    ui_bevel_released(*item.window, face_of(item));
    // The raised look also gets its time before the command is returned, since the caller may draw
    // over the button at once.
    dos::delay(released_ms);
    return complete_press(item);
}
