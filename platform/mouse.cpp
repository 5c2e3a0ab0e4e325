/*
 * Keeps the pointer's visibility and shape in the display state, and reads position and buttons
 * from the input module after counting a poll.
 */
#include "platform/mouse.h"

#include "platform/input.h"

namespace mouse {

bool reset() {
    hide();
    return pc::current_host().has_mouse;
}

void show() { display::state().pointer.visible = pc::current_host().has_mouse; }

void hide() { display::state().pointer.visible = false; }

void set_shape(const display::pointer_shape& shape) { display::state().pointer.shape = shape; }

pc::mouse_state state() {
    input::poll(input::polled::other);
    return input::mouse();
}

} // namespace mouse
