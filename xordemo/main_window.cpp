/*
 * Builds the demo's single main window and turns its commands into steps through the patterns or
 * into the about box. One record holds the entries, fields and item pointers together with the
 * number of the current pattern. Each step runs the net on that pattern, writes inputs and answer
 * into the field buffers and redraws the fields. The loop ends with the menu entry for quitting.
 */
#include "xordemo/main_window.h"

#include "platform/format.h"
#include "wintk/button.h"
#include "wintk/event.h"
#include "wintk/field.h"
#include "wintk/item.h"
#include "wintk/menu_bar.h"
#include "xordemo/about_box.h"
#include "xordemo/network.h"
#include "xordemo/title.h"

#include <cstdlib>

namespace {

constexpr std::size_t max_value_length = 12;

// The places in the menu bar.
constexpr int quit_entry = 0;
constexpr int info_entry = 1;

ui_field display_field(const char* label) { return {.label = label, .auto_next = true, .digits = 10}; }

// The toolkit keeps pointers into this record.
struct main_window {
    std::array<ui_entry, 2> xor_menu_entries = {
        {{"&Beenden", UI_ENTRY_ENABLED}, {"&Info", UI_ENTRY_ENABLED}}};
    ui_menu xor_menu = {.right_count = 1, .entries = xor_menu_entries};
    ui_entry xor_back_entry = {"<<", UI_ENTRY_ENABLED};
    ui_entry xor_forward_entry = {">>", UI_ENTRY_ENABLED};
    ui_field first_input = display_field("Input 1:");
    ui_field second_input = display_field("Input 2:");
    ui_field output = display_field("Output:");

    ui_window* window = nullptr;
    ui_item* back_button = nullptr;
    ui_item* forward_button = nullptr;
    std::array<ui_item*, 3> field_items = {};
    int pattern = 0;
};

std::string value_text(double value) { return dos::format("%f", value).substr(0, max_value_length); }

// Changes only the buffers. Before the window is open its first drawing shows them; later the
// caller has to redraw the items, as step does.
void fill_fields(main_window& demo) {
    const std::array<double, 2> inputs = xor_inputs(demo.pattern);
    demo.first_input.buffer = value_text(inputs[0]);
    demo.second_input.buffer = value_text(inputs[1]);
    demo.output.buffer = value_text(xor_recall(demo.pattern));
}

ui_item* add_step_button(ui_window& window, int x, ui_entry& entry) {
    return ui_add_button(window, UI_BUTTON_TEXT, x, 110, ui_button_standard, ui_button_standard, entry);
}

void build(main_window& demo) {
    demo.window = ui_window_create(470, 150, UI_FRAME_RAISED, colour::white, xor_title);
    ui_window& window = *demo.window;
    ui_add_menu_bar(window, demo.xor_menu);
    demo.back_button = add_step_button(window, 150, demo.xor_back_entry);
    demo.forward_button = add_step_button(window, 245, demo.xor_forward_entry);
    demo.field_items = {ui_add_field(window, UI_FIELD_SIGNED, 25, 80, demo.first_input),
                        ui_add_field(window, UI_FIELD_SIGNED, 225, 80, demo.second_input),
                        ui_add_field(window, UI_FIELD_SIGNED, 105, 50, demo.output)};
}

// From here on, nothing is drawn outside the window.
void open(ui_window& window) {
    // At (0, 0) the viewport set below keeps its origin in the corner of the screen, so screen
    // coordinates stay valid in it.
    ui_window_open(window, 0, 0, nullptr, /*save_background=*/false, /*activate=*/true);
    const ui_mouse_hidden guard;
    const ui_rect area = ui_window_area(window);
    bgi::setviewport({area.x1, area.y1, area.x2, area.y2, /*clip=*/true});
}

void step(main_window& demo, int by) {
    // Adding the number of patterns keeps the sum from going negative on a step back: with 4
    // patterns, 0 leads to (0 - 1 + 4) % 4 = 3, and 3 leads on to 8 % 4 = 0.
    demo.pattern = (demo.pattern + by + xor_patterns_loaded()) % xor_patterns_loaded();
    fill_fields(demo);
    for (ui_item* item : demo.field_items)
        ui_item_draw(*item);
}

void run(main_window& demo) {
    for (;;) {
        if (ui_window_event(*demo.window) != UI_EV_COMMAND)
            continue;
        const ui_item* source = demo.window->current;
        // The menu's choice counts only if the menu bar sent the command, so an earlier one is not
        // taken for new when a button is pressed.
        const int chosen = source == demo.window->menu_bar ? demo.xor_menu.chosen : ui_no_entry;
        if (chosen == quit_entry)
            return;
        if (chosen == info_entry)
            xor_show_info();
        else if (source == demo.back_button)
            step(demo, -1);
        else if (source == demo.forward_button)
            step(demo, 1);
    }
}

} // namespace

int xor_main() {
    main_window demo;
    // Comes before the rest, since it starts the toolkit and loads the net and the patterns that
    // fill_fields needs.
    xor_init();
    build(demo);
    fill_fields(demo);
    open(*demo.window);
    run(demo);
    // Runs while the record still exists, because the toolkit points into it. xor_init has also
    // registered this function for the exit, where the second call finds nothing left to do.
    xor_cleanup();
    return EXIT_SUCCESS;
}
