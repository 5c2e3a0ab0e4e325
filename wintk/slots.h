// The tables in which all windows and items live. Slots are taken and given back like a stack. Each table
// has one slot more than its limit, for the box that says it is full.
#pragma once

#include "platform/memory.h"
#include "wintk/window.h"

#include <string>

inline dos::block<ui_window> ui_windows;
inline int ui_window_count = 0;
inline int ui_window_limit = 0;

inline dos::block<ui_item> ui_items;
inline dos::block<ui_item*> ui_item_ptrs; // null where the slot is free
inline int ui_item_count = 0;
inline int ui_item_limit = 0;

// Replaces the tables by empty ones, as far as the heap allows.
void ui_tables_allocate(int max_windows, int max_items);
bool ui_tables_exist();

// The windows that are left go with the tables, and so do their saved backgrounds.
void ui_tables_free();

// Null, after a message, if the table is full.
ui_window* ui_window_slot_alloc();
ui_item** ui_item_slot_alloc();

// These give back the slot taken last, if any.
void ui_window_slot_free();
void ui_item_slot_free();

// Shows an error box in the spare slots, unless they are showing one already.
void ui_limit_message(const std::string& text);
void ui_item_limit_message();
