// Lists: a column of entries, of which one is selected. A choice is reported as UI_EV_COMMAND.
#pragma once

#include "wintk/entry.h"
#include "wintk/window.h"

#include <span>

enum ui_list_type : int {
    UI_LIST_MENU = 1, // a pull-down menu
    UI_LIST_PLAIN,    // texts only, without hotkeys
    UI_LIST_MARKED,   // with check marks, and arrows for sub-lists
    UI_LIST_RADIO,    // the selected entry is the one that is on
    UI_LIST_CHECK,    // check boxes, each with its UI_ENTRY_TOGGLED
};

// In place of a margin, or of the right or bottom edge, this leaves the choice to the toolkit.
constexpr int ui_automatic = -1;

// In place of an entry's index.
constexpr int ui_no_entry = -1;

struct ui_list {
    const char* title = nullptr;    // set into the top border
    int left_margin = ui_automatic; // it is the right one too
    int top_margin = ui_automatic;
    int selected = ui_no_entry;
    std::span<ui_entry> entries;
};

// The list must live as long as the window. Null if no item slot is free.
ui_item* ui_add_list(ui_window& window, ui_list_type type, int x, int y, int x2, int y2, ui_list& list);

ui_list& ui_list_of(const ui_item& item);

// Null for a separator, and for an index outside the list.
ui_entry* ui_list_entry(const ui_list& list, int index);

// The first entry that can be chosen, or ui_no_entry.
int ui_list_first_enabled(const ui_list& list);

// The screen row where an entry begins.
int ui_list_entry_y(const ui_item& item, int index);

// Moves the selection to an entry, or clears it for ui_no_entry, and shows that. Separators are refused.
void ui_list_select(ui_item& item, int index);

// Flips a check box, which is taken to be the selected one. Other types ignore this.
void ui_list_toggle_check(ui_item& item, int index);

// These take an entry from one look to the other, mostly by inverting it.
void ui_list_draw_entry(ui_item& item, int index);
void ui_list_draw_entry_selected(ui_item& item, int index);

void ui_list_draw(ui_item& item);
void ui_list_draw_focus(ui_item& item);
int ui_list_mouse(ui_item& item);
int ui_list_key(ui_item& item, int key_code);
