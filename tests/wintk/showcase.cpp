/*
 * Builds one open window with a menu bar, five buttons, seven fields and four lists, and takes it
 * down again. The constructor adds the items first, then opens the window, and draws the group
 * frame last. Items refer to the descriptors that are members of the object, and by these
 * addresses they are found again.
 */
#include "tests/wintk/showcase.h"

#include "wintk/button.h"

#include <algorithm>

namespace {

// clang-format off
constexpr std::string_view arrow_art[] = {
    "......#....",
    "......##...",
    "#########..",
    "##########.",
    "###########",
    "##########.",
    "#########..",
    "......##...",
    "......#....",
};
// clang-format on

} // namespace

showcase::showcase(int x, int y)
    : arrow(arrow_art, {{'#', colour::red}, {'.', colour::light_grey}}),
      window(ui_window_create(600, 320, UI_FRAME_RAISED, colour::white, "Alle Bedienelemente")) {
    ui_add_menu_bar(*window, menu);
    ui_add_button(*window, UI_BUTTON_TEXT, 26, 158, 60, ui_button_standard, text_button);
    ui_add_button(*window, UI_BUTTON_TEXT, 90, 158, 72, ui_button_standard, disabled_button);
    ui_add_button(*window, UI_BUTTON_TOGGLE_TEXT, 166, 158, 72, ui_button_standard, toggle_button);
    ui_add_button(*window, UI_BUTTON_IMAGE, 242, 158, 28, 23, image_button);
    ui_add_button(*window, UI_BUTTON_TOGGLE_IMAGE, 274, 158, 28, 23, toggle_image_button);
    // The index also picks the type, so the fields must stand in the order of the enumeration.
    // Each lies 21 lower than the one before: index 2 comes to y = 92.
    for (int i = 0; i < std::ssize(fields); ++i)
        ui_add_field(*window, static_cast<ui_field_type>(UI_FIELD_TEXT + i), 348, 50 + 21 * i, fields[i]);
    ui_add_list(*window, UI_LIST_PLAIN, 16, 210, 140, ui_automatic, plain_list);
    ui_add_list(*window, UI_LIST_MARKED, 152, 210, 276, ui_automatic, marked_list);
    ui_add_list(*window, UI_LIST_RADIO, 288, 210, 430, ui_automatic, radio_list);
    ui_add_list(*window, UI_LIST_CHECK, 442, 210, 584, ui_automatic, check_list);
    ui_window_open(*window, x, y, &item(&text_button), /*save_background=*/true, /*activate=*/true);
    ui_group_frame(*window, {15, 143, 313, 191}, "Tasten");
}

showcase::~showcase() {
    // Closing puts back the saved background, for which the window must still exist.
    ui_window_close(*window);
    ui_window_destroy(window);
}

ui_item& showcase::item(const void* descriptor) const {
    // The address must belong to an item of this window; for any other the search gives the end,
    // which must not be dereferenced.
    return **std::ranges::find(ui_window_items(*window), descriptor, &ui_item::descriptor);
}
