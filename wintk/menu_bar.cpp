/*
 * Places, draws and hit-tests a row of text cells inside a window's top border. Cell positions
 * aren't stored: drawing, highlighting and the search for the entry under the mouse all work them
 * out anew from the text widths through ui_menu_entry_x, so they agree. The caller's ui_menu hangs
 * on the bar item and holds the state shared with the handler.
 */
#include "wintk/menu_bar.h"

#include "wintk/drawing.h"
#include "wintk/item.h"
#include "wintk/keyboard.h"
#include "wintk/menu_handler.h"
#include "wintk/text.h"

namespace {

int handle_press(ui_item& bar) { return ui_menu_bar_handler(bar, ui_no_key); }

// Without a focus operation, Tab never reaches the bar.
constexpr ui_control menu_bar_control = {ui_item_kind::menu_bar, ui_menu_bar_draw, nullptr, handle_press,
                                         ui_menu_bar_handler};

constexpr int only_style = 1;

// On each side of an entry's text.
constexpr int cell_margin = 10;

int cell_width(const ui_entry& entry) {
    return ui_text_width(ui_shown_text(entry.text_or_empty())) + 2 * cell_margin;
}

int width_of_cells(std::span<const ui_entry> entries) {
    int width = 0;
    for (const ui_entry& entry : entries)
        width += cell_width(entry);
    return width;
}

} // namespace

ui_item* ui_add_menu_bar(ui_window& window, ui_menu& menu) {
    if (window.menu_bar)
        return nullptr;
    for (ui_entry& entry : menu.entries)
        if (entry.text)
            ui_prepare_hotkey(*entry.text);

    const int x = ui_border_x(window);
    const int y = ui_border_y(window) + (window.title ? ui_title_height : 0);
    // Both corners belong to the area, so its last row is the line under the bar.
    const ui_rect area = {x, y, window.width - x, y + ui_menu_bar_height - 1};
    menu.dragging = false;
    window.menu_bar = ui_add_item(window, area, menu_bar_control, only_style, &menu);
    return window.menu_bar;
}

ui_menu& ui_menu_of(const ui_item& bar) { return *static_cast<ui_menu*>(bar.descriptor); }

// The last right_count entries are measured back from the right edge, the others from the left. Of
// five entries with right_count 2, index 3 begins the widths of 3 and 4 before area.x2.
int ui_menu_entry_x(const ui_item& bar, int index) {
    const ui_menu& menu = ui_menu_of(bar);
    const ui_rect area = ui_item_area(bar);
    if (index < menu.entry_count() - menu.right_count)
        return area.x1 + width_of_cells(menu.entries.first(index));
    return area.x2 - width_of_cells(menu.entries.subspan(index));
}

// A cell excludes its end column, where the next one starts. The gap between the left and right
// groups gives ui_no_entry.
int ui_menu_entry_at(const ui_item& bar, int x) {
    const ui_menu& menu = ui_menu_of(bar);
    for (int index = 0; index < menu.entry_count(); ++index) {
        const int start = ui_menu_entry_x(bar, index);
        if (x >= start && x < start + cell_width(menu.entries[index]))
            return index;
    }
    return ui_no_entry;
}

void ui_menu_toggle_highlight(const ui_item& bar, int index) {
    const ui_rect area = ui_item_area(bar);
    const int x = ui_menu_entry_x(bar, index);
    const ui_mouse_hidden guard;
    ui_highlight({x, area.y1, x + cell_width(ui_menu_of(bar).entries[index]), area.y2 - 1});
}

// Reads the lists' selections, so a choice must be recorded before they are cleared. With chosen 1
// and entry 2 selected in its list, chosen_index begins with 2, then ui_menu_no_index. Slots of
// chosen_entry beyond the path keep old pointers, so chosen_index tells how far they count.
void ui_menu_record_path(const ui_item& bar) {
    ui_menu& menu = ui_menu_of(bar);
    menu.chosen_index.fill(ui_menu_no_index);
    if (menu.chosen < 0)
        return;
    menu.chosen_entry[0] = &menu.entries[menu.chosen];
    for (int level = 1; level <= UI_MENU_MAX_DEPTH; ++level) {
        const ui_list* list = menu.chosen_entry[level - 1]->sub_list;
        ui_entry* entry = list ? ui_list_entry(*list, list->selected) : nullptr;
        if (!entry)
            return;
        menu.chosen_index[level - 1] = static_cast<std::uint8_t>(list->selected);
        menu.chosen_entry[level] = entry;
    }
}

void ui_menu_bar_draw(ui_item& bar) {
    const ui_menu& menu = ui_menu_of(bar);
    const ui_rect area = ui_item_area(bar);
    const ui_mouse_hidden guard;
    ui_fill_rect({area.x1, area.y1, area.x2, area.y2 - 1}, colour::white);
    ui_solid_pen(colour::black);
    bgi::line(area.x1, area.y2, area.x2, area.y2);
    for (int index = 0; index < menu.entry_count(); ++index) {
        const ui_entry& entry = menu.entries[index];
        ui_out_hotkey_text(ui_menu_entry_x(bar, index) + cell_margin, area.y1 + 4, entry.text_or_empty(),
                           entry.enabled() ? colour::black : colour::light_grey);
    }
}
