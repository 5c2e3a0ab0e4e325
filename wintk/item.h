// What all kinds of item have in common. The record itself is in window.h.
#pragma once

#include "wintk/window.h"

// Adds an enabled item without operations, whose area is relative to the window. Null, after a message, if
// no item slot is free or the window is full.
ui_item* ui_item_create(ui_window& window, const ui_rect& area);

// What makes an item one of its kind.
struct ui_control {
    ui_item_kind kind;
    decltype(ui_item::draw) draw;
    decltype(ui_item::focus) focus;
    decltype(ui_item::mouse) mouse;
    decltype(ui_item::key) key;
};

// Like ui_item_create, but the item is ready for use.
ui_item* ui_add_item(ui_window& window, const ui_rect& area, const ui_control& control, int style,
                     void* descriptor);

// These call the item's operation if it has one.
void ui_item_draw(ui_item& item);
void ui_item_draw_focus(ui_item& item);

// The item on the screen.
ui_rect ui_item_area(const ui_item& item);

bool ui_item_is_current(const ui_item& item);

// False for null.
bool ui_mouse_over_item(const ui_item* item, const ui_mouse_reading& mouse = ui_mouse_read());

// Whether the left button is down over the item.
bool ui_item_pressed(const ui_item* item, const ui_mouse_reading& mouse = ui_mouse_read());

// Waits until the item is no longer pressed, and gives the reading that ended the wait.
ui_mouse_reading ui_item_await_release(const ui_item& item);
