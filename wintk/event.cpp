/*
 * Runs one pass of a window's input in two stages. First a waiting key, or else the mouse, goes to
 * the current item; then the window acts on the code that comes back, by moving the focus,
 * dragging or looking for a hotkey. The item functions and the window share one range of codes, so
 * a key code that is returned unchanged means the key is still free.
 */
#include "wintk/event.h"

#include "wintk/button.h"
#include "wintk/drag.h"
#include "wintk/field.h"
#include "wintk/focus.h"
#include "wintk/item.h"
#include "wintk/list.h"
#include "wintk/menu_bar.h"
#include "wintk/text.h"

#include <algorithm>

namespace {

int hand_key_to(ui_item& item, int key_code) { return item.key ? item.key(item, key_code) : key_code; }

bool has_hotkey(std::span<const ui_entry> entries, int key_code) {
    return std::any_of(entries.begin(), entries.end(), [key_code](const ui_entry& entry) {
        return ui_is_hotkey(entry.text_or_empty(), key_code);
    });
}

// Whether a key reaches the item from anywhere in its window.
bool answers_to(const ui_item& item, int key_code) {
    switch (item.kind) {
    case ui_item_kind::button: return ui_button_has_hotkey(item, key_code);
    case ui_item_kind::field: return ui_field_has_hotkey(item, key_code);
    case ui_item_kind::list:
        return item.style != UI_LIST_MENU && item.style != UI_LIST_PLAIN &&
               has_hotkey(ui_list_of(item).entries, key_code);
    default: return false;
    }
}

// The first stage: the current item gets the input.

int take_key(ui_window& window) {
    ui_last_key = ui_get_key();
    ui_item* bar = window.menu_bar;
    // The menu bar's hotkeys are tested before the current item sees the key, so even a field
    // being edited can't take them.
    if (bar && has_hotkey(ui_menu_of(*bar).entries, ui_last_key)) {
        ui_focus_item(*bar);
        return hand_key_to(*bar, ui_last_key);
    }
    // A current menu bar gets no other keys here; they go straight to the second stage.
    if (!window.current || window.current == bar)
        return ui_last_key;
    return hand_key_to(*window.current, ui_last_key);
}

int take_mouse(ui_window& window) {
    ui_last_key = ui_no_key;
    const ui_mouse_reading mouse = ui_mouse_read();
    ui_item* item = window.current;
    if (ui_item_pressed(item, mouse) && item->mouse)
        return item->mouse(*item);
    return mouse.down ? UI_EV_MOUSE : UI_EV_NONE;
}

// The second stage: the window acts on what that item left.

void follow_press(ui_window& window) {
    const ui_mouse_reading mouse = ui_mouse_read();
    // A press outside returns without waiting for the release, so the caller gets UI_EV_MOUSE
    // while the button is still held.
    if (!ui_mouse_in_window(window, mouse))
        return;
    if (ui_mouse_on_title(window, mouse)) {
        ui_window_drag(window, {0, 0, bgi::getmaxx(), bgi::getmaxy()});
        return;
    }
    for (ui_item* item : ui_window_items(window))
        if (item->enabled && ui_item_pressed(item, mouse)) {
            // This only moves the focus. If the button is still down on the next pass, take_mouse
            // finds the item current and calls its mouse function.
            ui_focus_item(*item);
            return;
        }
    // Without this wait, a press on an empty spot would be reported again on each pass.
    ui_mouse_await_release();
}

int follow_hotkey(ui_window& window, int key_code) {
    // Plain characters are no hotkeys here, and a sole item gets no second look at the key.
    if (key_code < key::extended || window.item_count <= 1)
        return key_code;
    int code = key_code;
    for (ui_item* item : ui_window_items(window))
        // Once an item has used the key, only lists still see it.
        if (answers_to(*item, item->kind == ui_item_kind::list ? key_code : code)) {
            ui_focus_item(*item);
            // The item gets the original key, not the code left by an earlier one. If several
            // answer, the last one's result is returned.
            code = hand_key_to(*item, key_code);
        }
    return code;
}

} // namespace

int ui_window_event(ui_window& window) {
    const int code = ui_key_ready() ? take_key(window) : take_mouse(window);
    switch (code) {
    case UI_EV_COMMAND: return code;
    case UI_EV_MOUSE: follow_press(window); return code;
    case UI_EV_NONE: ui_focus_give_back(window); return code;
    // Tab gets here only if the current item handed it back, as a field does.
    case key::tab: ui_focus_step(window, ui_direction::forwards); return UI_EV_NONE;
    case key::shift_tab: ui_focus_step(window, ui_direction::backwards); return UI_EV_NONE;
    default: return follow_hotkey(window, code);
    }
}
