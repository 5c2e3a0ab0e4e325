// The pull-down menus that are open under a menu bar. Level 1 hangs from the bar, and each further level is
// the child of an entry in the level before.
#pragma once

#include "wintk/event.h"
#include "wintk/menu_bar.h"

#include <optional>

// The bar and each level work in steps. A step either lets them go on, or ends their work with an event
// code or a key for their caller.
namespace ui_menu_step {
using outcome = std::optional<int>;
constexpr outcome go_on = std::nullopt;
constexpr int cancelled = UI_EV_NONE; // closes all levels
} // namespace ui_menu_step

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

// Moves the selection of an open level, whose bar stays under the levels that cover it.
void ui_pulldown_select(const ui_pulldowns& open, int level, int index);

// Levels may cover each other and the bar. This is the topmost one under the pointer, if there is any.
std::optional<int> ui_pulldown_pointed_at(const ui_pulldowns& open, const ui_mouse_reading& mouse);

// Lets the user work an open level, and through it the deeper ones, until there is something for the level
// above: UI_EV_COMMAND for a choice, `cancelled`, UI_EV_MOUSE for the mouse being elsewhere, or an
// extended key.
int ui_menu_pulldown(int level, const ui_item& bar, ui_pulldowns& open);
