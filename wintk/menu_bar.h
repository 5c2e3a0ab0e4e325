// The menu bar of a window. A choice, on the bar or in a pull-down menu under it, is reported as
// UI_EV_COMMAND with the bar as the window's current item.
#pragma once

#include "wintk/list.h"

#include <array>

// The most levels of pull-down menus.
constexpr int UI_MENU_MAX_DEPTH = 9;

// In chosen_index, for a level that the choice didn't reach.
constexpr std::uint8_t ui_menu_no_index = 0xFF;

struct ui_menu {
    int right_count = 0; // so many entries at the end stand at the right of the bar
    std::span<ui_entry> entries;
    bool dragging = false; // the menu is being worked with the left button held

    // The way to the choice, after UI_EV_COMMAND.
    int chosen = 0;                                                 // on the bar, or ui_no_entry
    std::array<std::uint8_t, UI_MENU_MAX_DEPTH> chosen_index = {};  // in levels 1 to 9
    std::array<ui_entry*, UI_MENU_MAX_DEPTH + 1> chosen_entry = {}; // on the bar, then in those levels

    int entry_count() const { return static_cast<int>(entries.size()); }
};

// The menu must live as long as the window. Null if the window has a bar already or no item slot is free.
ui_item* ui_add_menu_bar(ui_window& window, ui_menu& menu);

ui_menu& ui_menu_of(const ui_item& bar);

// The screen column where an entry's cell begins.
int ui_menu_entry_x(const ui_item& bar, int index);

// The entry whose cell holds a screen column, or ui_no_entry.
int ui_menu_entry_at(const ui_item& bar, int x);

void ui_menu_toggle_highlight(const ui_item& bar, int index);

// Fills chosen_index and chosen_entry from `chosen` and the selections of the lists under it.
void ui_menu_record_path(const ui_item& bar);

void ui_menu_bar_draw(ui_item& bar);
