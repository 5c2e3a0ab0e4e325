// What the charts share: the value axis, the grid and the labels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Sizes of the small stroked font.
constexpr int fit_label_size = 4;
constexpr int fit_caption_size = 5;

// The values at the bottom and top edges of the screen. Any finite values will do.
struct fit_value_axis {
    double bottom, top;
};

// The pixel row of a value, which may be far outside the screen. On an axis of no length, every value
// lies half-way up.
int fit_row_of(double value, const fit_value_axis& axis);

// A value as the labels show it.
std::string fit_label_text(double value);

// Shows the graphics screen, cleared.
void fit_enter_graphics();

// Chooses the colour, line style and font of the grid and its labels.
void fit_begin_grid();
void fit_draw_grid_line(int column);

// Writes the value that lies `step` of `steps` equal steps below the top, at the left edge.
void fit_label_axis(const fit_value_axis& axis, int step, int steps);

// Chooses a solid line in a colour.
void fit_begin_curve(int colour);

struct fit_label_place {
    int x, y, width, height;
};

using fit_label_places = std::vector<fit_label_place>;

// Finds a text a place with its top-left corner at (x, y), or as near to there as keeps it on the screen
// and off the places that are taken, and adds it to those.
fit_label_place fit_claim_place(fit_label_places& taken, int x, int y, std::string_view text);
