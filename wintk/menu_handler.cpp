#include "wintk/menu_handler.h"

#include "platform/clock.h"
#include "wintk/event.h"
#include "wintk/focus.h"
#include "wintk/item.h"
#include "wintk/menu_bar.h"
#include "wintk/pulldown.h"
#include "wintk/text.h"

using namespace ui_menu_step;

namespace {

// How long an entry lights up that is chosen by its hotkey.
constexpr int flash_ms = 75;

struct menu_run {
    ui_item& bar;
    ui_menu& menu;
    int input; // the key or event to be acted on
    int highlighted = ui_no_entry;
    int target = ui_no_entry; // the entry to be highlighted next
    bool target_set_by_key = false;
    bool pressed_on_disabled = false; // the present press began on a disabled entry
    ui_pulldowns pulldowns = {};
};

bool has_pulldown(const menu_run& run) { return run.pulldowns.depth > 0; }

bool points_at_bar(const menu_run& run, const ui_mouse_reading& mouse) {
    return ui_mouse_over_item(&run.bar, mouse) && !ui_pulldown_pointed_at(run.pulldowns, mouse);
}

// Closes the pull-down menus and moves the highlight.
void highlight(menu_run& run, int index) {
    ui_pulldowns_close(run.pulldowns, 1);
    for (const int entry : {run.highlighted, index})
        if (entry != ui_no_entry)
            ui_menu_toggle_highlight(run.bar, entry);
    run.highlighted = index;
}

int finish(menu_run& run, int chosen, int result) {
    run.menu.chosen = chosen;
    ui_menu_record_path(run.bar);
    // The lists on the way to a choice keep their selections.
    ui_pulldowns_close(run.pulldowns, 1, ui_selections::keep);
    highlight(run, ui_no_entry);
    return result;
}

int cancel(menu_run& run, int result) {
    ui_pulldowns_close(run.pulldowns, 1);
    return finish(run, ui_no_entry, result);
}

// Step 1: the mouse, or else the last input, says which entry is wanted.

void aim_by_press(menu_run& run, const ui_mouse_reading& mouse) {
    const int index = points_at_bar(run, mouse) ? ui_menu_entry_at(run.bar, mouse.x) : ui_no_entry;
    if (index != ui_no_entry) {
        const bool enabled = run.menu.entries[index].enabled();
        if (enabled)
            run.target = index;
        if (!run.menu.dragging)
            run.pressed_on_disabled = !enabled;
    }
    // Wherever the press is, its release now counts, whichever level comes to see it.
    run.menu.dragging = run.target != ui_no_entry;
}

outcome aim_by_release(menu_run& run, const ui_mouse_reading& mouse) {
    run.menu.dragging = false;
    if (!points_at_bar(run, mouse))
        return cancel(run, UI_EV_MOUSE);
    if (run.pressed_on_disabled)
        return go_on;
    if (!has_pulldown(run)) {
        const bool hit = ui_menu_entry_at(run.bar, mouse.x) == run.highlighted;
        return finish(run, hit ? run.highlighted : ui_no_entry, UI_EV_COMMAND);
    }
    // After a click the pull-down menu stays open, ready for the keyboard.
    const ui_list& list = ui_list_of(*run.pulldowns.levels.front().list);
    ui_pulldown_select(run.pulldowns, 1, ui_list_first_enabled(list));
    return go_on;
}

int entry_with_hotkey(const ui_menu& menu, int key_code) {
    for (int index = 0; index < menu.entry_count(); ++index)
        if (menu.entries[index].enabled() && ui_is_hotkey(menu.entries[index].text_or_empty(), key_code))
            return index;
    return ui_no_entry;
}

outcome aim_by_key(menu_run& run) {
    const int index = entry_with_hotkey(run.menu, run.input);
    if (index == ui_no_entry) {
        if (!run.target_set_by_key)
            run.target = ui_no_entry;
        return go_on;
    }
    if (run.menu.entries[index].sub_list != nullptr) {
        run.target = index;
        return go_on;
    }
    highlight(run, index);
    dos::delay(flash_ms);
    return finish(run, index, UI_EV_COMMAND);
}

outcome aim(menu_run& run) {
    const ui_mouse_reading mouse = ui_mouse_read();
    if (!mouse.down)
        return run.menu.dragging ? aim_by_release(run, mouse) : aim_by_key(run);
    aim_by_press(run, mouse);
    return go_on;
}

// Step 2: the highlight and the pull-down menu go to that entry.

outcome move_to_target(menu_run& run) {
    run.target_set_by_key = false;
    if (run.target == ui_no_entry)
        return cancel(run, run.highlighted == ui_no_entry ? cancelled : run.input);
    if (run.target == run.highlighted)
        return go_on;
    highlight(run, run.target);
    if (run.menu.entries[run.target].sub_list != nullptr &&
        !ui_pulldown_open_under_bar(run.pulldowns, run.bar, run.target))
        return cancel(run, cancelled);
    return go_on;
}

// Step 3: the next input comes from the pull-down menu or, without one, from the user directly.

int await_input_on_bar(ui_menu& menu) {
    while (!ui_key_ready())
        if (const bool down = ui_mouse_read().down; down || menu.dragging) {
            menu.dragging = true;
            return UI_EV_MOUSE;
        }
    menu.dragging = false;
    switch (const int key_code = ui_get_key()) {
    case key::enter: return UI_EV_COMMAND;
    case key::escape: return cancelled;
    default: return key_code;
    }
}

int enabled_neighbour(const ui_menu& menu, int index, ui_direction direction) {
    do
        index = ui_neighbour(index, direction, menu.entry_count());
    while (!menu.entries[index].enabled());
    return index;
}

outcome take_input(menu_run& run) {
    run.input =
        has_pulldown(run) ? ui_menu_pulldown(1, run.bar, run.pulldowns) : await_input_on_bar(run.menu);
    if (run.input == cancelled) {
        cancel(run, cancelled);
        // A button that is still held would press whatever lay under the menu.
        ui_mouse_await_release();
        return cancelled;
    }
    if (run.input == UI_EV_COMMAND && !run.menu.dragging)
        return finish(run, run.highlighted, UI_EV_COMMAND);
    if (run.input == key::left || run.input == key::right) {
        const ui_direction direction =
            run.input == key::left ? ui_direction::backwards : ui_direction::forwards;
        run.target = enabled_neighbour(run.menu, run.highlighted, direction);
        run.target_set_by_key = true;
    }
    return go_on;
}

} // namespace

int ui_menu_bar_handler(ui_item& bar, int key_code) {
    menu_run run = {bar, ui_menu_of(bar), key_code};
    run.menu.dragging = false;
    for (;;)
        for (const auto step : {aim, move_to_target, take_input})
            if (const outcome result = step(run))
                return *result;
}
