// The salesman's pictures, all on black: the map (map.cpp), the golden digits (golden_digits.cpp), and the
// small digits and texts (lettering.cpp). Those that are shown again and again are painted on first use
// and kept.
#pragma once

#include "wintk/picture.h"

#include <vector>

// Germany with its shadow.
ui_picture& tsp_map_image();

// The pictures of 0 to 9, all of one size.
using tsp_digits = std::vector<ui_picture>;

constexpr int tsp_large_digit_width = 40;
constexpr int tsp_large_digit_height = 38;

tsp_digits& tsp_large_digits();
tsp_digits& tsp_small_digits();

// The labels of the best tour's length, the generation, the worst tour's length and the mean length.
ui_picture tsp_heading_image();
ui_picture tsp_generation_image();
ui_picture tsp_worst_image();
ui_picture tsp_mean_image();

// The copyright notice.
ui_picture tsp_banner_image();
