#include "curvefit/chart.h"

#include "curvefit/screen_number.h"
#include "platform/bgi.h"

#include <algorithm>

namespace {

// Values as large as FIT_HUGE are shrunk, so that their differences can be multiplied by a number of
// pixels. A power of two changes no digit.
constexpr double shrink = 0x1p-12;

// So far off the screen that a line to there looks vertical.
constexpr double farthest_row = 1e6;

double shrunk_distance(double from, double to) { return to * shrink - from * shrink; }

// Where to start something of a given size so that it lies between 0 and `last`.
int moved_in(int start, int size, int last) { return std::max(0, std::min(start, last + 1 - size)); }

// Side by side, two numbers would read as one, so they keep a blank between them.
bool collide(const fit_label_place& a, const fit_label_place& b) {
    const int blank = bgi::textwidth(" ");
    return a.x < b.x + b.width + blank && b.x < a.x + a.width + blank && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Looks further and further below and above the wanted place.
fit_label_place nearest_free(const fit_label_places& taken, const fit_label_place& wanted) {
    for (int distance = 0; distance <= bgi::getmaxy(); ++distance)
        for (const int y : {wanted.y + distance, wanted.y - distance}) {
            fit_label_place place = wanted;
            place.y = moved_in(y, place.height, bgi::getmaxy());
            if (std::ranges::none_of(taken, [&place](const auto& other) { return collide(place, other); }))
                return place;
        }
    return wanted;
}

} // namespace

int fit_row_of(double value, const fit_value_axis& axis) {
    const int height = bgi::getmaxy();
    const double length = shrunk_distance(axis.bottom, axis.top);
    if (length == 0.0)
        return height / 2;
    const double row = height - height * shrunk_distance(axis.bottom, value) / length;
    return static_cast<int>(std::clamp(row, -farthest_row, farthest_row));
}

std::string fit_label_text(double value) { return fit_screen_number(value, 3, 3); }

void fit_enter_graphics() { bgi::setgraphmode(bgi::getgraphmode()); }

void fit_begin_grid() {
    bgi::setcolor(colour::yellow);
    bgi::setlinestyle(bgi::line_style::dotted);
    bgi::settextstyle(bgi::font::small, fit_label_size);
}

void fit_draw_grid_line(int column) { bgi::line(column, 0, column, bgi::getmaxy()); }

void fit_label_axis(const fit_value_axis& axis, int step, int steps) {
    const double value = (axis.top * shrink - step * shrunk_distance(axis.bottom, axis.top) / steps) / shrink;
    bgi::outtextxy(1, bgi::getmaxy() * step / steps, "- " + fit_label_text(value));
}

void fit_begin_curve(int colour) {
    bgi::setcolor(colour);
    bgi::setlinestyle(bgi::line_style::solid);
}

fit_label_place fit_claim_place(fit_label_places& taken, int x, int y, std::string_view text) {
    const int width = bgi::textwidth(text);
    taken.push_back(
        nearest_free(taken, {moved_in(x, width, bgi::getmaxx()), y, width, bgi::textheight(text)}));
    return taken.back();
}
