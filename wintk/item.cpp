/*
 * Creates the items of a window and holds what the kinds share. An item gets its slot, index and
 * area first, and ui_add_item then fills in the operations that make it a list, a button or the
 * like. Areas are stored relative to the window, so the mouse tests go through ui_item_area to
 * compare on the screen.
 */
#include "wintk/item.h"

#include "wintk/slots.h"

ui_item* ui_item_create(ui_window& window, const ui_rect& area) {
    // This test comes before a slot is taken, so a full window uses none up.
    if (window.item_count >= ui_max_items_per_window) {
        ui_item_limit_message();
        return nullptr;
    }
    ui_item** entry = ui_item_slot_alloc();
    if (!entry)
        return nullptr;
    // Only the window's first item enters its slot here, and later ones leave it alone.
    if (!window.first_entry)
        window.first_entry = entry;
    **entry = {.x1 = area.x1,
               .y1 = area.y1,
               .x2 = area.x2,
               .y2 = area.y2,
               .index = window.item_count++,
               .window = &window,
               .enabled = true};
    // The index was the count before this item, so the first has 0. Members not named in the
    // assignment were reset too, so nothing stays from an earlier use of the slot.
    return *entry;
}

ui_item* ui_add_item(ui_window& window, const ui_rect& area, const ui_control& control, int style,
                     void* descriptor) {
    ui_item* item = ui_item_create(window, area);
    if (!item)
        return nullptr;
    item->kind = control.kind;
    item->style = style;
    item->descriptor = descriptor;
    item->draw = control.draw;
    item->focus = control.focus;
    item->mouse = control.mouse;
    item->key = control.key;
    return item;
}

void ui_item_draw(ui_item& item) {
    if (item.draw)
        item.draw(item);
}

void ui_item_draw_focus(ui_item& item) {
    if (item.focus)
        item.focus(item);
}

ui_rect ui_item_area(const ui_item& item) {
    return ui_rect{item.x1, item.y1, item.x2, item.y2}.moved(item.window->x, item.window->y);
}

bool ui_item_is_current(const ui_item& item) { return item.window->current == &item; }

bool ui_mouse_over_item(const ui_item* item, const ui_mouse_reading& mouse) {
    return item && mouse.over(ui_item_area(*item));
}

bool ui_item_pressed(const ui_item* item, const ui_mouse_reading& mouse) {
    return mouse.down && ui_mouse_over_item(item, mouse);
}

ui_mouse_reading ui_item_await_release(const ui_item& item) {
    ui_mouse_reading mouse = ui_mouse_read();
    // The wait also ends when the mouse leaves the item with the button still down, so the caller
    // has to look at the reading.
    while (ui_item_pressed(&item, mouse))
        mouse = ui_mouse_read();
    return mouse;
}
