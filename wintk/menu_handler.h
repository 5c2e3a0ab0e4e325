// Working a menu bar with mouse and keys, from the first press to the choice.
#pragma once

#include "wintk/window.h"

// The bar's mouse and key operation; a press comes with ui_no_key. When it returns, all is closed again:
//   UI_EV_COMMAND  a choice, though `chosen` is ui_no_entry after a release on an empty part of the bar
//   UI_EV_NONE     cancelled
//   UI_EV_MOUSE    ended by the mouse outside the menus
//   a key          ended by a key that the menus have no use for
int ui_menu_bar_handler(ui_item& bar, int key_code);
