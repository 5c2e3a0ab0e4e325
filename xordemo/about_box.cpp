/*
 * Shows a small window over the main one and runs its own event loop until the button sends a
 * command.
 */
#include "xordemo/about_box.h"

#include "wintk/button.h"
#include "wintk/event.h"
#include "xordemo/title.h"

namespace {

void draw_texts(const ui_window& box) {
    const ui_mouse_hidden guard;
    ui_window_out_text(box, 85, 30, xor_title, colour::black);
    ui_window_out_text(box, 40, 45, "Die Lernwerk-Gruppe", colour::black);
    ui_window_out_text(box, 20, 55, "Copyright (C) 2026 Lernwerk", colour::black);
}

} // namespace

void xor_show_info() {
    // The button's item points to this entry, so it has to live until the box is destroyed.
    ui_entry xor_ok_entry = {"OK", UI_ENTRY_ENABLED};
    ui_window& box = *ui_window_create(250, 110, UI_FRAME_RAISED, colour::white, "Info");
    ui_item* ok =
        ui_add_button(box, UI_BUTTON_TEXT, 80, 75, ui_button_standard, ui_button_standard, xor_ok_entry);
    // Covers 10 to 260 by 30 to 140, inside the main window, whose viewport clips all drawing.
    ui_window_open(box, 10, 30, ok, /*save_background=*/true, /*activate=*/true);
    // Has to follow the opening, which fills the client area.
    draw_texts(box);
    while (ui_window_event(box) != UI_EV_COMMAND) {
    }
    ui_window_close(box);
    ui_window_destroy(&box);
}
