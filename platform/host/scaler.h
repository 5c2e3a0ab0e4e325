// Fits the PC's picture into a window of any size, 4:3 as on a monitor whatever the mode.
#pragma once

#include "platform/frame.h"

namespace pc {

struct window_area {
    int x, y, width, height;
};

// The largest 4:3 area of a window, centred.
window_area picture_area(int window_width, int window_height);

// Which of `screen_size` pixels is under a place in the window, along one axis. Beside the picture it is
// the nearest one.
int screen_coordinate(int window_coordinate, int area_start, int area_size, int screen_size);

// Stretches `source` to the size that `target` names. Each pixel of the PC becomes a solid block, and
// only a target pixel that straddles two blocks is mixed, so letters stay both crisp and even.
void scale(const display::frame& source, display::frame& target);

} // namespace pc
