// The PC's three fonts, indexed by code page 437. A character that a font doesn't draw gets a visible
// stand-in.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace font {

// One byte for each pixel row from the top, with bit 7 on the left.
using glyph_8x8 = std::array<std::uint8_t, 8>;
using glyph_8x16 = std::array<std::uint8_t, 16>;

const glyph_8x8& graphics_glyph(std::uint8_t character);
const glyph_8x16& text_glyph(std::uint8_t character);

// A straight line in pixels from the top-left corner of the character's cell, both ends included.
struct stroke {
    int x1, y1, x2, y2;
};

struct stroked_glyph {
    int advance;
    std::span<const stroke> strokes;
};

// The small stroked font has the sizes 4 and 5; any other size stands for the nearer of them.
stroked_glyph small_glyph(std::uint8_t character, int size);
int small_height(int size);

} // namespace font
