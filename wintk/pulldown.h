// The pull-down menus that are open under a menu bar. Level 1 hangs from the bar, and each further level is
// the child of an entry in the level before.
#pragma once

#include "wintk/menu_bar.h"

struct ui_pulldown {
    ui_window* window;
    ui_item* list;
    int parent_entry;
    int key_to_parent; // Left if it lies to the right of its parent, else Right
};

struct ui_pulldowns {
    int depth = 0; // the number of open levels
    // A level too deep is opened like any other, and refused when it is entered.
    std::array<ui_pulldown, UI_MENU_MAX_DEPTH + 1> levels = {};
};

// Opens level 1 for a bar entry with a sub-list. False, after a message, if slots are short.
bool ui_pulldown_open_under_bar(ui_pulldowns& open, const ui_item& bar, int index);

enum class ui_selections { clear, keep };

// Closes a level and all below it.
void ui_pulldowns_close(ui_pulldowns& open, int level, ui_selections selections = ui_selections::clear);

// Lets the user work an open level, and through it the deeper ones, until there is something for the level
// above: UI_EV_COMMAND for a choice, UI_EV_NONE to cancel the whole menu, UI_EV_MOUSE for the mouse being
// elsewhere, or an extended key.
int ui_menu_pulldown(int level, const ui_item& bar, ui_pulldowns& open);
