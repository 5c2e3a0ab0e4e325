// Drawing straight into the display planes, eight pixels at a time. What lies outside the screen is left
// out.
#pragma once

#include "wintk/rect.h"

#include <cstdint>
#include <span>

// A colour byte above 15 is a checkerboard: `odd` where x + y is odd on the screen, `even` elsewhere.
constexpr int ui_checkerboard(int odd, int even) { return odd << 4 | even; }

// These four take the corners in any order and, like the graphics library, heed the viewport.

void ui_fill_dither(const ui_rect& area, int checkerboard);

// Makes every pixel the bright or the dark form of its colour.
void ui_set_intensity(const ui_rect& area, bool bright);

// XORs every pixel with the drawing colour.
void ui_invert_rect(const ui_rect& area);

void ui_replace_color(const ui_rect& area, int from, int to);

// The rest serves the background stores. It takes screen coordinates and ignores the viewport.

// The number of bytes that an area touches in each row of a plane.
int ui_row_bytes(const ui_rect& area);

// Copies those bytes of screen row y, whole.
void ui_read_row(const ui_rect& area, int plane, int y, std::span<std::uint8_t> bytes);

// Puts them back, but leaves the pixels to the left and right of the area as they are.
void ui_write_row(const ui_rect& area, int plane, int y, std::span<const std::uint8_t> bytes);
