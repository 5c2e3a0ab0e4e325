// Buttons with a text or an image. A press is reported as UI_EV_COMMAND, and switches a toggle button's
// UI_ENTRY_TOGGLED. A button whose entry isn't enabled looks pressed in and passes the focus on.
#pragma once

#include "wintk/entry.h"
#include "wintk/window.h"

enum ui_button_style : int {
    UI_BUTTON_TEXT = 1,
    UI_BUTTON_IMAGE,
    UI_BUTTON_TOGGLE_TEXT,
    UI_BUTTON_TOGGLE_IMAGE,
};

// Two minimum sizes have a meaning of their own. An image button takes both as no minimum.
constexpr int ui_button_tight = -1;   // just room for the text
constexpr int ui_button_standard = 0; // at least the size of a message box's buttons

// The entry must live as long as the window. Null for an unknown style, for an image style without an
// image, and if no item slot is free.
ui_item* ui_add_button(ui_window& window, ui_button_style style, int x, int y, int min_width, int min_height,
                       ui_entry& entry);

// The size of a text button.
int ui_button_width(std::string_view text, int minimum);
int ui_button_height(int minimum);

ui_entry& ui_button_entry(const ui_item& item);
bool ui_button_has_hotkey(const ui_item& item, int key_code);

void ui_button_draw(ui_item& item);
void ui_button_draw_focus(ui_item& item);
int ui_button_mouse(ui_item& item);
int ui_button_key(ui_item& item, int key_code);
