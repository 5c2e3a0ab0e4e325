// The event loop of a window, one pass at a time.
#pragma once

#include "wintk/keyboard.h"
#include "wintk/window.h"

// An event is the code of a key that nothing used, or one of these.
constexpr int UI_EV_COMMAND = 0xFE00; // the window's current item was activated
constexpr int UI_EV_MOUSE = 0xFE01;   // the left button is down, and no item took it
constexpr int UI_EV_NONE = 0xFE02;    // nothing happened, or an item cancelled

// The key that the last pass read, or ui_no_key.
inline int ui_last_key = ui_no_key;

// Looks at keyboard and mouse once, and lets the current item or the open window act on them. It waits
// only while the left button is held or a menu is open.
int ui_window_event(ui_window& window);
