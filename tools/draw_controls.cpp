// Saves the picture of all the toolkit's controls that the docs show.
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_pc.h"
#include "tests/wintk/showcase.h"
#include "wintk/drawing.h"
#include "wintk/event.h"
#include "wintk/startup.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: draw_controls PICTURE.png\n", stderr);
        return 2;
    }
    const std::filesystem::path path = argv[1];
    // Without a mouse no cursor can get into the picture.
    scripted_pc machine({.has_mouse = false});
    ui_init({.mode = bgi::graph_mode::rows_350, .max_windows = 4, .max_items = 30, .allocate = true});
    ui_fill_rect({0, 0, bgi::getmaxx(), bgi::getmaxy()}, colour::cyan);

    const showcase controls(19, 14);
    // Alt+D opens "Datei", x "Export" and b "Bild". The picture is saved from within the script,
    // while three levels of menus are open.
    machine.press(key::alt('d'))
        .type("xb")
        .then([&path] { save_png(current_frame(), path); })
        .press(key::escape);
    // The script, and with it the saving, goes on only while the window is asked for events.
    while (!machine.finished())
        ui_window_event(*controls.window);
}
