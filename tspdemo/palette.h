// The salesman's sixteen colours.
#pragma once

#include "platform/display.h"

#include <array>

namespace tsp_colour {
constexpr int background = 0;
constexpr int land = 2;
constexpr int city = 4;
constexpr int shadow = 6;
constexpr int lightest_gold = 8; // the shades up to darkest_gold follow
constexpr int darkest_gold = 14;
constexpr int tour = 15;
constexpr int lettering = 15;
} // namespace tsp_colour

constexpr std::array<display::dac_colour, colour::count> tsp_palette = {{
    {0, 0, 0}, // background
    {0, 0, 42},
    {0, 25, 0}, // land
    {0, 42, 0},
    {42, 0, 0}, // city
    {42, 0, 42},
    {24, 12, 0}, // shadow
    {42, 42, 42},
    {60, 52, 16}, // lightest gold
    {60, 48, 12},
    {52, 40, 8},
    {48, 32, 4},
    {40, 24, 0},
    {36, 16, 4},
    {32, 12, 0},  // darkest gold
    {63, 63, 63}, // tour and lettering
}};
