#include "wintk/pulldown.h"

#include "wintk/item.h"
#include "wintk/message_box.h"

#include <algorithm>

using namespace ui_menu_step;

namespace {

// Each level is drawn after those that it may cover.
void redraw_from(const ui_pulldowns& open, int level) {
    for (; level <= open.depth; ++level)
        ui_item_draw(*open.levels[level - 1].list);
}

// Opening.

// A pull-down menu of the right size that is not yet on the screen.
std::optional<ui_pulldown> create(ui_list& list, int parent_entry) {
    ui_window* window = ui_window_create(0, 0, UI_FRAME_SINGLE, colour::white, "");
    if (!window)
        return std::nullopt;
    ui_item* item = ui_add_list(*window, UI_LIST_MENU, 0, 0, ui_automatic, ui_automatic, list);
    if (!item) {
        ui_window_destroy(window);
        return std::nullopt;
    }
    window->width = item->x2;
    window->height = item->y2;
    return ui_pulldown{window, item, parent_entry, key::left};
}

void open_at(ui_pulldowns& open, const ui_item& bar, const ui_pulldown& pulldown, int x, int y) {
    ui_list& list = ui_list_of(*pulldown.list);
    list.selected = ui_menu_of(bar).dragging ? ui_no_entry : ui_list_first_enabled(list);
    open.levels[open.depth++] = pulldown;
    ui_window_open(*pulldown.window, x, y, pulldown.list, /*save_background=*/true, /*activate=*/false);
}

// Working one level.

struct level_run {
    int level;
    const ui_item& bar;
    ui_pulldowns& open;
    ui_mouse_reading mouse = {};

    ui_menu& menu() const { return ui_menu_of(bar); }
    ui_item& item() const { return *open.levels[level - 1].list; }
    ui_list& list() const { return ui_list_of(item()); }
    const ui_pulldown* child() const { return open.depth > level ? &open.levels[level] : nullptr; }
    bool pointed_at() const { return ui_pulldown_pointed_at(open, mouse) == level; }
    bool pressed() const { return mouse.down && pointed_at(); }
};

// The selected entry, if it is enabled.
const ui_entry* candidate(const level_run& run) {
    const ui_entry* entry = ui_list_entry(run.list(), run.list().selected);
    return entry && entry->enabled() ? entry : nullptr;
}

outcome choose_candidate(const level_run& run) { return candidate(run) != nullptr ? UI_EV_COMMAND : go_on; }

// Lets the list act on a key or a press. Its window knows nothing of the levels that cover it, and so gets
// the keys only.
int fetch_event(level_run& run) {
    const int selected = run.list().selected;
    const bool has_key = ui_key_ready();
    ui_last_key = ui_no_key;
    const int event = has_key ? ui_window_event(*run.item().window) : UI_EV_NONE;
    run.mouse = ui_mouse_read();
    if (!has_key && run.pressed())
        ui_list_mouse(run.item());
    if (run.list().selected != selected)
        redraw_from(run.open, run.level + 1);
    return event;
}

// A press in a list only selects. It is the release that chooses.
outcome meaning_of_event(const level_run& run, int event) {
    bool& dragging = run.menu().dragging;
    if (run.pressed()) {
        dragging = true;
        return go_on;
    }
    if (dragging && run.pointed_at()) {
        dragging = false;
        return choose_candidate(run);
    }
    if (dragging || run.mouse.down)
        return UI_EV_MOUSE;
    const bool only_moved = ui_last_key == key::up || ui_last_key == key::down;
    return event == UI_EV_COMMAND && !only_moved ? choose_candidate(run) : go_on;
}

// What the window's event means to the menu.
outcome meaning_of(const level_run& run, int event) {
    if (event == key::enter)
        return choose_candidate(run);
    if (event >= UI_EV_COMMAND)
        return meaning_of_event(run, event);
    // The list hands Up and Down back if it has no entry to move to.
    const bool for_level_above = event >= key::extended && event != key::up && event != key::down;
    return for_level_above ? event : go_on;
}

void close_child_of_other_entry(const level_run& run) {
    const int selected = run.list().selected;
    if (run.child() && run.child()->parent_entry != selected && (selected != ui_no_entry || run.pressed()))
        ui_pulldowns_close(run.open, run.level + 1);
}

// The sub-list of an entry opens when that is chosen, or when the mouse is dragged on to its arrow.
ui_list* wanted_child(const level_run& run, outcome meaning) {
    const ui_entry* entry = candidate(run);
    const bool on_arrow = meaning == go_on && run.menu().dragging && run.pointed_at() &&
                          run.mouse.x > ui_item_area(run.item()).x2 - run.list().left_margin;
    return entry && (meaning == UI_EV_COMMAND || on_arrow) ? entry->sub_list : nullptr;
}

// The child goes beside its entry, on the side and at the height where the bar's window has room.
bool open_child(const level_run& run, ui_list& list) {
    std::optional<ui_pulldown> child = create(list, run.list().selected);
    if (!child)
        return false;
    const ui_rect parent = ui_item_area(run.item());
    int x = parent.x2 + 1;
    if (x + child->window->width > ui_item_area(run.bar).x2) {
        x = parent.x1 - child->window->width - 1;
        child->key_to_parent = key::right;
    }
    const int y = std::min(ui_list_entry_y(run.item(), child->parent_entry) - 1,
                           ui_window_area(*run.bar.window).y2 - child->window->height);
    open_at(run.open, run.bar, *child, x, y);
    return true;
}

outcome enter_child(level_run& run) {
    const ui_pulldown child = *run.child();
    const int code = ui_menu_pulldown(run.level + 1, run.bar, run.open);
    if (code == cancelled)
        return cancelled;
    if (code == UI_EV_MOUSE) {
        run.mouse = ui_mouse_read();
        return code;
    }
    // This level has lost its selection if the mouse strayed on its way to the child.
    ui_pulldown_select(run.open, run.level, child.parent_entry);
    if (code != child.key_to_parent)
        return code;
    ui_pulldowns_close(run.open, run.level + 1);
    return go_on;
}

// One event and all that follows from it.
outcome take_event(level_run& run) {
    const int event = fetch_event(run);
    if (event == key::escape)
        return cancelled;
    const outcome meaning = meaning_of(run, event);
    close_child_of_other_entry(run);
    if (ui_list* wanted = wanted_child(run, meaning); wanted && !run.child())
        if (!open_child(run, *wanted))
            return cancelled;
    if (meaning == go_on || !run.child())
        return meaning;
    return *meaning == UI_EV_COMMAND || *meaning == UI_EV_MOUSE ? enter_child(run) : meaning;
}

} // namespace

bool ui_pulldown_open_under_bar(ui_pulldowns& open, const ui_item& bar, int index) {
    const ui_menu& menu = ui_menu_of(bar);
    const std::optional<ui_pulldown> pulldown = create(*menu.entries[index].sub_list, index);
    if (!pulldown)
        return false;
    const ui_rect area = ui_item_area(bar);
    const int width = pulldown->window->width;
    int x = ui_menu_entry_x(bar, index);
    if (x + width > area.x2)
        x = (index + 1 < menu.entry_count() ? ui_menu_entry_x(bar, index + 1) : area.x2) - width;
    open_at(open, bar, *pulldown, x, area.y2);
    return true;
}

void ui_pulldowns_close(ui_pulldowns& open, int level, ui_selections selections) {
    if (open.depth < level)
        return;
    while (open.depth >= level) {
        const ui_pulldown& deepest = open.levels[--open.depth];
        if (selections == ui_selections::clear)
            ui_list_of(*deepest.list).selected = ui_no_entry;
        ui_window_close(*deepest.window);
        ui_window_destroy(deepest.window);
    }
    // A background that has come back may show a selection that its list has lost meanwhile.
    redraw_from(open, 1);
}

void ui_pulldown_select(const ui_pulldowns& open, int level, int index) {
    ui_item& item = *open.levels[level - 1].list;
    if (index == ui_list_of(item).selected)
        return;
    ui_list_select(item, index);
    redraw_from(open, level + 1);
}

std::optional<int> ui_pulldown_pointed_at(const ui_pulldowns& open, const ui_mouse_reading& mouse) {
    for (int level = open.depth; level >= 1; --level)
        if (ui_mouse_over_item(open.levels[level - 1].list, mouse))
            return level;
    return std::nullopt;
}

int ui_menu_pulldown(int level, const ui_item& bar, ui_pulldowns& open) {
    if (level > UI_MENU_MAX_DEPTH) {
        ui_error(cp437("Menü-Struktur zu tief verschachtelt!"), cp437("Maximal 9 Untermenüs möglich!"));
        return cancelled;
    }
    level_run run = {level, bar, open};
    for (;;) {
        const outcome result = take_event(run);
        if (result == UI_EV_MOUSE)
            ui_pulldown_select(open, level, ui_no_entry);
        const bool dragged_back = result == UI_EV_MOUSE && run.menu().dragging && run.pressed();
        if (result != go_on && !dragged_back)
            return *result;
    }
}
