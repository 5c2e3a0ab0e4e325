// How the focus moves among the items of a window.
#pragma once

#include "wintk/window.h"

enum class ui_direction { backwards = -1, forwards = 1 };

// The index beside this one among `count`, where the first follows the last.
constexpr int ui_neighbour(int index, ui_direction direction, int count) {
    return (index + static_cast<int>(direction) + count) % count;
}

// Makes an item the current one. If it has no focus operation, it only borrows the focus.
void ui_focus_item(ui_item& item);

// Ends such a loan.
void ui_focus_give_back(ui_window& window);

// Moves on to the nearest item that can take the focus. With no current item the search starts at the
// first item, or backwards at the last.
void ui_focus_step(ui_window& window, ui_direction direction);

// For a current item that has no use for the focus: pushes back Tab, or Shift-Tab if that brought it here.
void ui_focus_pass_on(const ui_item& item);
