// The display adapter: four planes of 64 KB for graphics, a grid of cells for text, the palette, and the
// mouse pointer. A pixel's colour is its bits in planes 3 (highest) to 0; bit 7 of a byte is leftmost.
#pragma once

#include "platform/colour.h"

#include <array>
#include <cstdint>
#include <span>

namespace display {

constexpr int width = 640;
constexpr int bytes_per_row = width / 8;
constexpr int plane_count = 4;
constexpr int plane_size = 0x10000;
constexpr int text_columns = 80;
constexpr int text_rows = 25;
constexpr int dac_size = 64;

enum class mode { text, graphics_350, graphics_480 };

// Red, green and blue from 0 to 63.
struct dac_colour {
    std::uint8_t red, green, blue;
    bool operator==(const dac_colour&) const = default;
};

// Under the pointer, a pixel is ANDed with the screen mask and then inverted by the cursor mask. Row 0
// is at the top and bit 15 on the left.
struct pointer_shape {
    std::array<std::uint16_t, 16> screen_mask;
    std::array<std::uint16_t, 16> cursor_mask;
    bool operator==(const pointer_shape&) const = default;
};

// The pointer is laid over the picture when that is shown, and is never in the planes.
struct mouse_pointer {
    bool visible = false;
    int x = 0;
    int y = 0;
    pointer_shape shape = {};
    bool operator==(const mouse_pointer&) const = default;
};

using text_row = std::array<char, text_columns>;

struct text_screen {
    std::array<text_row, text_rows> rows;
    int cursor_column = 0;
    int cursor_row = 0;
    bool operator==(const text_screen&) const = default;
};

// All that decides what the monitor shows.
struct adapter_state {
    mode shown = mode::text;
    mouse_pointer pointer;
    text_screen text;
    std::array<std::uint8_t, colour::count> palette; // the DAC register of each colour
    std::array<dac_colour, dac_size> dac;
    std::array<std::array<std::uint8_t, plane_size>, plane_count> planes;
    bool operator==(const adapter_state&) const = default;
};

adapter_state& state();

// Clears the planes and brings back the standard colours.
void set_mode(mode wanted);

// Pixel rows of the current mode: 350, 480, or 400 for text.
int height();

// The 80 bytes of one plane in screen row y; empty if the row is not on the screen.
std::span<std::uint8_t> row(int plane, int y);

// Any run of bytes in a plane, also beyond the visible rows; empty unless all of it is in the plane.
std::span<std::uint8_t> memory(int plane, int offset, int count);

// Black outside the screen.
int pixel(int x, int y);

// Loads one DAC register; a register that doesn't exist is ignored.
void set_dac(int dac_register, dac_colour value);

} // namespace display
