// The picture on the monitor: planes or text cells turned into colours, with the mouse pointer on top.
#pragma once

#include "platform/display.h"

#include <cstdint>
#include <vector>

namespace display {

// 00RRGGBBh.
using rgb = std::uint32_t;

struct frame {
    int width = 0;
    int height = 0;
    std::vector<rgb> pixels; // row after row

    rgb at(int x, int y) const { return pixels[y * width + x]; }
    bool operator==(const frame&) const = default;
};

// Draws the current state into `picture`, whose memory is used again.
void render(frame& picture);

} // namespace display
