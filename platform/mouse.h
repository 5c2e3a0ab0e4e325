// The mouse driver.
#pragma once

#include "platform/display.h"
#include "platform/host.h"

namespace mouse {

// Hides the pointer, and tells whether there is a mouse.
bool reset();

// These don't nest: the last call holds.
void show();
void hide();

// The hot spot is the top-left pixel.
void set_shape(const display::pointer_shape& shape);

// Position and buttons. This is a poll (see input.h).
pc::mouse_state state();

} // namespace mouse
