// The host for a machine with a display: one resizable window that stands for monitor, keyboard and mouse.
#pragma once

#include "platform/host.h"

namespace pc {

// Whether a window can be opened.
bool find_display();

// Opens the window and gives its host; null if there is no display.
const host* open_window(const char* title);

} // namespace pc
