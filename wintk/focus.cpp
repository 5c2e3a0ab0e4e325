/*
 * Keeps track of which item of a window is current and tells items to redraw when that changes. An
 * item without a focus operation only borrows the focus, and window.focus_back remembers the
 * lender until the loan is given back or another item takes the focus in earnest.
 */
#include "wintk/focus.h"

#include "wintk/button.h"
#include "wintk/event.h"
#include "wintk/field.h"
#include "wintk/item.h"

#include <algorithm>
#include <utility>

namespace {

bool takes_focus(const ui_item& item) { return item.enabled && item.focus != nullptr; }

// A disabled button or a field that cannot be edited may be given the focus but hands it on, so it
// does not count here.
bool keeps_focus(const ui_item* item) {
    const bool passes_it_on = (item->kind == ui_item_kind::button && !ui_button_entry(*item).enabled()) ||
                              (item->kind == ui_item_kind::field && !ui_field_of(*item).editable());
    return takes_focus(*item) && !passes_it_on;
}

} // namespace

void ui_focus_item(ui_item& item) {
    ui_window& window = *item.window;
    ui_item* old = std::exchange(window.current, &item);
    // The old item redraws after window.current has changed, so that it finds itself without the
    // focus.
    if (old)
        ui_item_draw_focus(*old);
    if (item.focus) {
        window.focus_back = nullptr;
        item.focus(item);
    } else if (old != &item) {
        // An item that was current already is not entered as its own lender.
        window.focus_back = old;
    }
}

void ui_focus_give_back(ui_window& window) {
    if (!window.focus_back)
        return;
    const ui_mouse_hidden guard;
    window.current = std::exchange(window.focus_back, nullptr);
    ui_item_draw_focus(*window.current);
}

void ui_focus_step(ui_window& window, ui_direction direction) {
    const int count = window.item_count;
    if (count <= 1)
        return;
    // The loop steps before it looks: with 5 items, forwards goes from 4 to 0, and backwards from
    // 0 to 4.
    const int before_start = direction == ui_direction::forwards ? count - 1 : 0;
    int index = window.current ? window.current->index : before_start;
    // The last of the `count` steps comes back to the starting item, so the search ends even if no
    // item qualifies.
    for (int tried = 0; tried < count; ++tried) {
        index = ui_neighbour(index, direction, count);
        ui_item& item = *ui_window_items(window)[index];
        if (takes_focus(item)) {
            if (!ui_item_is_current(item))
                ui_focus_item(item);
            return;
        }
    }
}

void ui_focus_pass_on(const ui_item& item) {
    // If no item kept it, the focus would go round for ever and the user never be heard again.
    const std::span<ui_item* const> items = ui_window_items(*item.window);
    if (std::any_of(items.begin(), items.end(), keeps_focus))
        ui_unget_key(ui_last_key == key::shift_tab ? key::shift_tab : key::tab);
}
