// Dragging a window by its title bar.
#pragma once

#include "wintk/window.h"

// To be called while the left button is down on the title bar. If it is still there a quarter of a second
// later, an outline follows the mouse within `bounds`, and the window moves there on release. It moves
// sideways in steps of 8 pixels. A window stays put unless it is wholly on the screen and its background is
// in display memory or in a file.
void ui_window_drag(ui_window& window, const ui_rect& bounds);
