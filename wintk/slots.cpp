/*
 * Hands out windows and items from tables of fixed size. The counts are the tops of two stacks, so
 * slots must be given back in reverse order, and pointers to them hold only until the tables are
 * replaced or freed.
 */
#include "wintk/slots.h"

#include "platform/cp437.h"
#include "wintk/background.h"
#include "wintk/message_box.h"
#include "wintk/vram_store.h"

#include <algorithm>

namespace {

// A limit of 10 gives 11 slots, and a negative one gives none rather than a huge unsigned size.
std::size_t with_spare(int limit) { return std::max(limit + 1, 0); }

} // namespace

void ui_tables_allocate(int max_windows, int max_items) {
    ui_tables_free();
    ui_window_limit = max_windows;
    ui_item_limit = max_items;
    ui_windows = dos::block<ui_window>(with_spare(max_windows));
    ui_items = dos::block<ui_item>(with_spare(max_items));
    ui_item_ptrs = dos::block<ui_item*>(with_spare(max_items));
}

bool ui_tables_exist() { return ui_windows && ui_items && ui_item_ptrs; }

void ui_tables_free() {
    // The backgrounds are reached through the windows, so they must go before the table does.
    for (const ui_window& window : ui_windows)
        ui_background_discard(window.background);
    ui_vram_top = 0;
    ui_active_window = nullptr;
    ui_windows = {};
    ui_items = {};
    ui_item_ptrs = {};
    ui_window_count = ui_window_limit = ui_item_count = ui_item_limit = 0;
}

ui_window* ui_window_slot_alloc() {
    if (ui_window_count >= ui_window_limit) {
        ui_limit_message(cp437("Die maximale Anzahl Fenster wurde überschritten!"));
        return nullptr;
    }
    return &ui_windows[ui_window_count++];
}

ui_item** ui_item_slot_alloc() {
    if (ui_item_count >= ui_item_limit) {
        ui_item_limit_message();
        return nullptr;
    }
    // The caller gets the address of this entry, not just the item.
    ui_item_ptrs[ui_item_count] = &ui_items[ui_item_count];
    return &ui_item_ptrs[ui_item_count++];
}

void ui_window_slot_free() {
    if (ui_window_count > 0)
        ui_windows[--ui_window_count] = {};
}

void ui_item_slot_free() {
    if (ui_item_count > 0) {
        ui_items[--ui_item_count] = {};
        ui_item_ptrs[ui_item_count] = nullptr;
    }
}

void ui_limit_message(const std::string& text) {
    // With a limit of 10 and 11 slots the box may open. While it shows, the limit is 11 and 12
    // slots would be needed, so a further call returns here instead of recursing.
    if (ui_windows.size() < with_spare(ui_window_limit))
        return;
    ++ui_window_limit;
    ++ui_item_limit;
    ui_error(text);
    --ui_window_limit;
    --ui_item_limit;
}

void ui_item_limit_message() { ui_limit_message(cp437("Die maximale Anzahl Items wurde überschritten!")); }
