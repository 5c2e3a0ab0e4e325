// The sixteen colours of the standard palette.
#pragma once

namespace colour {

// Bit 0 of a number is blue, bit 1 green, bit 2 red, and bit 3 makes the colour lighter:
// light_cyan is 8 + 2 + 1 = 11.
constexpr int black = 0;
constexpr int blue = 1;
constexpr int green = 2;
constexpr int cyan = 3;
constexpr int red = 4;
constexpr int magenta = 5;
constexpr int brown = 6;
constexpr int light_grey = 7;
constexpr int dark_grey = 8;
constexpr int light_blue = 9;
constexpr int light_green = 10;
constexpr int light_cyan = 11;
constexpr int light_red = 12;
constexpr int light_magenta = 13;
constexpr int yellow = 14;
constexpr int white = 15;

constexpr int count = 16;

} // namespace colour
