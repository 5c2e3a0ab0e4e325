// Each digit is a few strokes of a round pen that swells and thins. The strokes stand up from the screen
// like cast metal, and are lit from the top left.

#include "tspdemo/palette.h"
#include "tspdemo/pictures.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The pen at one place, in pixels from the digit's top-left corner.
struct dab {
    double x, y, radius;
};

// The pen glides through these dabs in a smooth curve.
using stroke = std::vector<dab>;
using figure = std::vector<stroke>;

// clang-format off
const figure figures[] = {
    { // 0: two swelling sides, and a curl inside
        {{19, 2.4, 1.2}, {12.5, 5, 2.1}, {8.6, 11.5, 3.5}, {7.6, 18, 4}, {8.6, 24.5, 3.5},
         {12.5, 31, 2.1}, {19, 33.6, 1.2}, {25.5, 31, 2.1}, {29.4, 24.5, 3.5}, {30.4, 18, 4},
         {29.4, 11.5, 3.5}, {25.5, 5, 2.1}, {19, 2.4, 1.2}},
        {{25.5, 5, 1.2}, {20, 5.8, 1}, {16, 8.6, 1}, {16, 12.2, 1.1}, {19.4, 12.6, 2.2}},
    },
    { // 1: stem, flag and a curled foot
        {{20, 4.8, 3.8}, {20, 31, 3.8}},
        {{20, 2.6, 1.6}, {15.5, 7, 1.5}, {10.5, 10, 1.2}, {7, 9.4, 1.2}, {6.6, 6.6, 2.3}},
        {{7.5, 30, 2.1}, {8, 33, 1.2}, {12, 33.6, 1.2}, {20, 32, 2.6}, {28, 33.6, 1.2}, {32, 33, 1.2},
         {32.5, 30, 2.1}},
    },
    { // 2: a scroll, the neck, and a waving foot
        {{12.6, 11.6, 3.3}, {8.8, 12.4, 1.6}, {6.6, 8.6, 1.2}, {10.4, 3.8, 1.2}, {18, 2.4, 1.4},
         {25, 4.8, 2.8}, {27.8, 10.4, 3.9}, {24.4, 16.6, 3}, {16, 21.8, 1.7}, {8.6, 27, 1.3},
         {5.6, 33.4, 1.3}},
        {{6, 32.6, 1.2}, {9.6, 29.2, 1.8}, {15, 29.4, 3}, {22.6, 31.6, 3.4}, {29, 31.4, 2.4},
         {32.8, 27.6, 1.2}, {31.6, 23.8, 2.1}},
    },
    { // 3: two bowls, each ending in a scroll
        {{11.6, 9.4, 2.9}, {8.2, 9.4, 1.4}, {7.6, 6, 1.2}, {12, 3, 1.2}, {18.6, 2.4, 1.3},
         {24.6, 4.6, 2.7}, {26.8, 9, 3.6}, {24, 13.8, 2.4}, {17, 16.6, 1.2}},
        {{16, 16.8, 1.7}, {20, 16.6, 1.3}, {26, 19.4, 2.9}, {28.8, 25, 4}, {25.8, 31, 2.9},
         {18, 33.6, 1.3}, {10, 32.6, 1.2}, {5.4, 28.4, 1.2}, {6.8, 24.4, 1.5}, {11, 25.4, 3.3}},
    },
    { // 4: stem, diagonal, bar and foot
        {{24, 4.8, 3.7}, {24, 31, 3.7}},
        {{23, 2.4, 1.4}, {15, 12, 1.3}, {3.6, 24, 1.4}},
        {{3.6, 24, 1.4}, {11, 23.4, 1.7}, {22, 24.2, 1.7}, {31.6, 24.6, 1.3}, {35, 22.6, 1.1},
         {33.8, 19.4, 2.1}},
        {{15, 33.6, 1.2}, {19, 33.4, 1.4}, {24, 32, 2.6}, {29, 33.4, 1.4}, {33, 33.6, 1.2}},
    },
    { // 5: a waving flag, the neck, and a bowl that ends in a scroll
        {{11, 3.2, 1.8}, {16, 4.8, 2.9}, {22.6, 5.4, 3}, {28, 4.2, 1.9}, {31, 2, 1.1}},
        {{10.6, 2.8, 1.5}, {8.6, 17.4, 1.3}},
        {{8.6, 17.4, 1.3}, {13, 14.4, 1.2}, {19, 13.8, 1.5}, {26, 17, 3}, {28.8, 23.6, 4},
         {25.8, 30.6, 2.9}, {18, 33.6, 1.3}, {10, 32.6, 1.2}, {5.4, 28.6, 1.2}, {6.8, 24.8, 1.5},
         {11, 25.8, 3.2}},
    },
    { // 6: one line from the scroll round to the bowl
        {{26.4, 8.4, 3}, {30, 7.8, 1.4}, {29, 4.2, 1.2}, {21.6, 2.4, 1.2}, {13.8, 5.4, 2.2},
         {9.4, 12.4, 3.5}, {8.4, 20, 4}, {9.6, 26.6, 3.4}, {13.4, 31.8, 2.1}, {19.6, 33.6, 1.2},
         {26.4, 30.8, 2.7}, {29.4, 24.4, 3.8}, {26.6, 18, 2.7}, {20.4, 15.4, 1.3}, {14.4, 17.2, 1.2},
         {10.6, 22, 1.2}},
    },
    { // 7: a waving top with a curl, and a leg that ends in a drop
        {{7.4, 12.4, 2.1}, {4.8, 9.6, 1.1}, {6.8, 5.6, 1.7}, {12.4, 4.2, 3.1}, {20, 6, 3.2},
         {27, 5.8, 2}, {32, 2.6, 1.2}},
        {{32, 2.6, 1.2}, {27.4, 11, 1.4}, {21, 19, 2.2}, {17.4, 25.6, 3.3}, {16.4, 30.8, 4}},
        {{14, 18.6, 1.1}, {18, 17.6, 1.2}, {25, 19, 1.2}, {29.4, 18, 1.1}},
    },
    { // 8: a thick S, closed by two thin arcs
        {{19, 2.4, 1.2}, {12.6, 4.2, 1.8}, {10, 8.6, 2.7}, {12.8, 13.6, 3.3}, {19, 17.4, 3.5},
         {25.6, 21.4, 3.5}, {29.2, 26.6, 2.9}, {26.2, 31.8, 1.9}, {19, 33.6, 1.2}, {11.4, 31.8, 1.5},
         {7.6, 26.6, 2}, {10.4, 21, 1.6}, {19, 17, 1.2}, {26, 13.4, 1.5}, {28.4, 8.6, 1.9},
         {25.4, 4, 1.5}, {19, 2.4, 1.2}},
    },
    { // 9: the 6, turned over
        {{11.6, 27.6, 3}, {8, 28.2, 1.4}, {9, 31.8, 1.2}, {16.4, 33.6, 1.2}, {24.2, 30.6, 2.2},
         {28.6, 23.6, 3.5}, {29.6, 16, 4}, {28.4, 9.4, 3.4}, {24.6, 4.2, 2.1}, {18.4, 2.4, 1.2},
         {11.6, 5.2, 2.7}, {8.6, 11.6, 3.8}, {11.4, 18, 2.7}, {17.6, 20.6, 1.3}, {23.6, 18.8, 1.2},
         {27.4, 14, 1.2}},
    },
};
// clang-format on

constexpr double dabs_per_pixel = 2;

// In shades: how dark level metal is, and what a slope of 1 away from the light adds.
constexpr double level_darkness = 1.9;
constexpr double slope_darkness = 2.6;
// Metal that is less than a pixel high darkens by up to this much, which smooths the edges.
constexpr double rim_darkness = 4;

// The Catmull-Rom curve, from b at t = 0 to c at t = 1.
double spline(double a, double b, double c, double d, double t) {
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

// Adds dabs along a stroke, so close together that they merge.
void trace(const stroke& path, std::vector<dab>& dabs) {
    const int last = std::ssize(path) - 1;
    for (int i = 0; i < last; ++i) {
        const dab a = path[std::max(i - 1, 0)];
        const dab b = path[i];
        const dab c = path[i + 1];
        const dab d = path[std::min(i + 2, last)];
        const int steps = std::ceil(dabs_per_pixel * std::hypot(c.x - b.x, c.y - b.y));
        for (int step = 0; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            dabs.push_back({spline(a.x, b.x, c.x, d.x, t), spline(a.y, b.y, c.y, d.y, t),
                            spline(a.radius, b.radius, c.radius, d.radius, t)});
        }
    }
}

double square(double value) { return value * value; }

// Each dab is a half sphere. This is the height of the highest at a point, and 0 beside them all.
double height_at(const std::vector<dab>& dabs, double x, double y) {
    double highest = 0;
    for (const dab& pen : dabs)
        highest = std::max(highest, square(pen.radius) - square(x - pen.x) - square(y - pen.y));
    return std::sqrt(highest);
}

// How steeply the metal falls towards the bottom right, away from the light.
double slope_at(const std::vector<dab>& dabs, double x, double y) {
    constexpr double reach = 0.3;
    const double fall = height_at(dabs, x - reach, y - reach) - height_at(dabs, x + reach, y + reach);
    return fall / std::hypot(2 * reach, 2 * reach);
}

// The shade of the metal at a point, if there is any. The darkest is kept for the shadow.
std::optional<int> shade_at(const std::vector<dab>& dabs, double x, double y) {
    const double height = height_at(dabs, x, y);
    if (height == 0)
        return std::nullopt;
    const double darkness =
        level_darkness + slope_darkness * slope_at(dabs, x, y) + rim_darkness * std::max(1 - height, 0.0);
    return std::clamp<int>(tsp_colour::lightest_gold + std::lround(darkness), tsp_colour::lightest_gold,
                           tsp_colour::darkest_gold - 1);
}

ui_picture paint(const figure& strokes) {
    std::vector<dab> dabs;
    for (const stroke& path : strokes)
        trace(path, dabs);

    // A shadow falls on a pixel that comes later, so the metal covers it where they meet.
    ui_picture picture(tsp_large_digit_width, tsp_large_digit_height);
    for (int y = 0; y < tsp_large_digit_height; ++y)
        for (int x = 0; x < tsp_large_digit_width; ++x)
            if (const std::optional<int> shade = shade_at(dabs, x + 0.5, y + 0.5)) {
                picture.set_pixel(x, y, *shade);
                picture.set_pixel(x + 1, y + 1, tsp_colour::darkest_gold);
            }
    return picture;
}

tsp_digits paint_digits() {
    tsp_digits digits;
    for (const figure& strokes : figures)
        digits.push_back(paint(strokes));
    return digits;
}

} // namespace

tsp_digits& tsp_large_digits() {
    static tsp_digits digits = paint_digits();
    return digits;
}
