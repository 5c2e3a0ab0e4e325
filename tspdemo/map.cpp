#include "tspdemo/palette.h"
#include "tspdemo/pictures.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr int map_width = 368;
constexpr int map_height = 355;

// In degrees.
struct place {
    double east, north;
};

// The corners of a piece of land, in order round it.
using outline = std::span<const place>;

// clang-format off
constexpr place mainland[] = {
    // The Danish border
    {8.66, 54.91}, {8.92, 54.90}, {9.22, 54.86}, {9.34, 54.80}, {9.44, 54.81},
    // The Baltic coast: Angeln, the bays of Eckernförde and Kiel, Wagrien and the bay of Lübeck
    {9.60, 54.87}, {9.80, 54.77}, {9.95, 54.79}, {10.04, 54.68}, {10.02, 54.55}, {9.84, 54.47},
    {10.14, 54.50}, {10.27, 54.45}, {10.22, 54.34}, {10.40, 54.44}, {10.71, 54.30}, {10.93, 54.38},
    {11.11, 54.38}, {11.09, 54.20}, {10.88, 54.09}, {10.76, 54.08}, {10.78, 54.00}, {10.91, 53.95},
    // Mecklenburg, the Darß and Pomerania
    {11.18, 54.02}, {11.28, 53.93}, {11.45, 53.90}, {11.50, 54.02}, {11.69, 54.15}, {12.10, 54.18},
    {12.34, 54.30}, {12.51, 54.48}, {12.66, 54.45}, {12.93, 54.45}, {12.68, 54.41}, {12.46, 54.33},
    {12.48, 54.28}, {12.72, 54.36}, {12.86, 54.35}, {13.01, 54.42}, {13.08, 54.29}, {13.28, 54.20},
    {13.45, 54.09}, {13.68, 54.16}, {13.75, 54.03}, {13.84, 53.93}, {13.80, 53.84}, {14.04, 53.75},
    {14.27, 53.72},
    // The Polish border, along the Oder and the Neiße
    {14.31, 53.55}, {14.41, 53.33}, {14.44, 53.26}, {14.35, 53.05}, {14.14, 52.96}, {14.13, 52.84},
    {14.42, 52.68}, {14.64, 52.57}, {14.53, 52.40}, {14.58, 52.28}, {14.70, 52.24}, {14.75, 52.07},
    {14.60, 51.83}, {14.75, 51.66}, {14.73, 51.53}, {14.95, 51.46}, {15.04, 51.27}, {14.97, 51.07},
    {14.81, 50.84},
    // The Czech border: the Ore Mountains and the Bohemian Forest
    {14.62, 50.85}, {14.57, 51.00}, {14.30, 51.05}, {14.26, 50.99}, {14.39, 50.91}, {13.92, 50.77},
    {13.55, 50.71}, {13.46, 50.60}, {13.24, 50.58}, {13.03, 50.50}, {12.96, 50.41}, {12.80, 50.44},
    {12.51, 50.39}, {12.32, 50.18}, {12.19, 50.31}, {12.10, 50.28}, {12.25, 50.05}, {12.54, 49.92},
    {12.41, 49.75}, {12.56, 49.62}, {12.66, 49.43}, {12.88, 49.33}, {13.03, 49.30}, {13.20, 49.12},
    {13.40, 49.03}, {13.63, 48.94}, {13.84, 48.77},
    // The Austrian border: the Inn, the Salzach and the Alps
    {13.80, 48.58}, {13.72, 48.52}, {13.47, 48.57}, {13.41, 48.38}, {13.27, 48.30}, {13.00, 48.25},
    {12.76, 48.11}, {13.00, 47.85}, {12.92, 47.73}, {13.08, 47.68}, {13.05, 47.49}, {12.97, 47.47},
    {12.80, 47.56}, {12.77, 47.67}, {12.50, 47.63}, {12.24, 47.72}, {12.19, 47.61}, {11.64, 47.59},
    {11.42, 47.50}, {11.27, 47.40}, {10.98, 47.40}, {10.87, 47.53}, {10.45, 47.57}, {10.43, 47.38},
    {10.18, 47.27}, {10.22, 47.38}, {10.09, 47.37}, {9.97, 47.54}, {9.78, 47.59},
    // Lake Constance and the Swiss border
    {9.68, 47.54}, {9.47, 47.64}, {9.18, 47.66}, {8.88, 47.65}, {8.72, 47.76}, {8.57, 47.80},
    {8.41, 47.69}, {8.58, 47.62}, {8.40, 47.57}, {8.20, 47.62}, {7.94, 47.55}, {7.80, 47.58},
    {7.59, 47.56},
    // The French border: down the Rhine, and west to the Saar
    {7.51, 47.70}, {7.62, 47.97}, {7.57, 48.11}, {7.74, 48.33}, {7.82, 48.62}, {8.10, 48.81},
    {8.23, 48.97}, {7.94, 49.05}, {7.63, 49.06}, {7.44, 49.18}, {7.29, 49.11}, {7.05, 49.11},
    {6.84, 49.10}, {6.72, 49.17}, {6.55, 49.42}, {6.37, 49.46},
    // Luxembourg and Belgium
    {6.38, 49.60}, {6.52, 49.80}, {6.31, 49.85}, {6.11, 50.05}, {6.17, 50.23}, {6.40, 50.32},
    {6.34, 50.48}, {6.19, 50.53}, {6.26, 50.62}, {6.01, 50.75},
    // The Dutch border
    {6.02, 50.92}, {5.87, 51.02}, {6.15, 51.16}, {6.08, 51.23}, {6.22, 51.39}, {6.21, 51.51},
    {5.95, 51.75}, {5.98, 51.83}, {6.16, 51.90}, {6.40, 51.83}, {6.72, 51.89}, {6.83, 51.98},
    {6.69, 52.04}, {7.06, 52.24}, {7.04, 52.40}, {6.97, 52.46}, {6.71, 52.48}, {6.72, 52.64},
    {7.05, 52.64}, {7.08, 52.85}, {7.21, 53.00}, {7.21, 53.24},
    // The North Sea coast: East Frisia, the Jade, and the mouths of the Weser and the Elbe
    {7.29, 53.32}, {7.01, 53.35}, {7.03, 53.50}, {7.14, 53.54}, {7.11, 53.59}, {7.32, 53.66},
    {7.70, 53.68}, {8.02, 53.69}, {8.15, 53.54}, {8.06, 53.46}, {8.22, 53.39}, {8.32, 53.47},
    {8.24, 53.54}, {8.34, 53.62}, {8.50, 53.55}, {8.54, 53.42}, {8.59, 53.55}, {8.49, 53.69},
    {8.58, 53.85}, {8.68, 53.89}, {8.86, 53.82}, {9.22, 53.85}, {9.45, 53.66}, {9.72, 53.54},
    {9.49, 53.70}, {9.27, 53.89}, {8.98, 53.90},
    // Dithmarschen, Eiderstedt and North Frisia
    {8.84, 54.02}, {9.00, 54.05}, {8.96, 54.13}, {8.82, 54.16}, {8.87, 54.28}, {8.61, 54.28},
    {8.64, 54.39}, {8.88, 54.41}, {9.02, 54.48}, {8.84, 54.47}, {8.90, 54.59}, {8.72, 54.72},
    {8.62, 54.83},
};

// The East Frisian chain.
constexpr place borkum[] = {{6.64, 53.62}, {6.80, 53.63}, {6.76, 53.56}, {6.68, 53.56}};
constexpr place juist[] = {{6.84, 53.70}, {7.08, 53.73}, {7.08, 53.69}, {6.86, 53.66}};
constexpr place norderney[] = {{7.14, 53.76}, {7.36, 53.78}, {7.36, 53.74}, {7.16, 53.71}};
constexpr place langeoog[] = {{7.44, 53.80}, {7.62, 53.80}, {7.62, 53.76}, {7.44, 53.75}};
constexpr place spiekeroog[] = {{7.68, 53.82}, {7.82, 53.82}, {7.82, 53.78}, {7.68, 53.77}};
constexpr place wangerooge[] = {{7.88, 53.83}, {8.02, 53.82}, {8.02, 53.78}, {7.88, 53.78}};

constexpr place helgoland[] = {{7.84, 54.22}, {7.93, 54.20}, {7.90, 54.14}, {7.85, 54.16}};

// North Frisia.
constexpr place pellworm[] = {{8.57, 54.55}, {8.70, 54.58}, {8.71, 54.51}, {8.61, 54.48}};
constexpr place amrum[] = {{8.26, 54.67}, {8.32, 54.70}, {8.39, 54.61}, {8.32, 54.60}};
constexpr place foehr[] = {{8.39, 54.74}, {8.52, 54.77}, {8.59, 54.73}, {8.55, 54.67}, {8.42, 54.69}};
constexpr place sylt[] = {
    {8.37, 55.06}, {8.46, 55.05}, {8.36, 54.97}, {8.37, 54.91}, {8.53, 54.89}, {8.43, 54.84},
    {8.31, 54.86}, {8.30, 54.74}, {8.24, 54.75}, {8.26, 54.91},
};

// The Baltic.
constexpr place fehmarn[] = {
    {11.00, 54.47}, {11.07, 54.55}, {11.24, 54.53}, {11.33, 54.42}, {11.13, 54.42}, {11.09, 54.46},
};
constexpr place poel[] = {{11.34, 54.02}, {11.44, 54.05}, {11.43, 53.98}, {11.35, 53.97}};
constexpr place hiddensee[] = {{13.07, 54.62}, {13.13, 54.62}, {13.08, 54.48}, {13.03, 54.48}};
constexpr place ruegen[] = {
    {13.25, 54.67}, {13.43, 54.70}, {13.41, 54.59}, {13.65, 54.59}, {13.69, 54.53}, {13.58, 54.46},
    {13.77, 54.35}, {13.73, 54.27}, {13.55, 54.35}, {13.40, 54.28}, {13.42, 54.22}, {13.20, 54.30},
    {13.14, 54.37}, {13.25, 54.40}, {13.16, 54.46}, {13.18, 54.55}, {13.36, 54.55}, {13.24, 54.59},
};
constexpr place usedom[] = {
    {13.77, 54.17}, {13.92, 54.09}, {14.04, 54.05}, {14.22, 53.94}, {14.21, 53.86}, {13.88, 53.86},
    {13.94, 53.96}, {14.03, 53.95}, {13.98, 54.02}, {13.82, 54.04},
};
// clang-format on

constexpr outline islands[] = {borkum,    juist,     norderney, langeoog, spiekeroog, wangerooge,
                               helgoland, pellworm,  amrum,     foehr,    sylt,       fehmarn,
                               poel,      hiddensee, ruegen,    usedom};

// In pixels. A shadow as long as the mainland's would fill the sounds behind the islands.
constexpr int mainland_shadow = 4;
constexpr int island_shadow = 1;

// This projection puts the land under tsp_city_coords.
double x_of(double east) { return 8 + 39 * (east - 6); }
double north_of(double y) { return 55 - (y - 3) / 43.5; }

// Where an outline crosses the middle of a row of pixels, from the left. Land lies between each pair.
std::vector<int> crossings(outline land, int y) {
    const double north = north_of(y + 0.5);
    std::vector<int> columns;
    place from = land.back();
    for (const place to : land) {
        if ((from.north < north) != (to.north < north)) {
            const double share = (north - from.north) / (to.north - from.north);
            columns.push_back(std::lround(x_of(std::lerp(from.east, to.east, share))));
        }
        from = to;
    }
    std::ranges::sort(columns);
    return columns;
}

// Fills an outline, moved down and to the right by `shift` pixels.
void fill(ui_picture& map, outline land, int shift, int colour) {
    for (int y = 0; y < map_height; ++y) {
        const std::vector<int> columns = crossings(land, y);
        for (std::size_t pair = 0; pair < columns.size(); pair += 2)
            for (int x = columns[pair]; x < columns[pair + 1]; ++x)
                map.set_pixel(x + shift, y + shift, colour);
    }
}

void cast_shadow(ui_picture& map, outline land, int length) {
    for (int shift = 1; shift <= length; ++shift)
        fill(map, land, shift, tsp_colour::shadow);
}

ui_picture paint_map() {
    ui_picture map(map_width, map_height);
    cast_shadow(map, mainland, mainland_shadow);
    for (const outline island : islands)
        cast_shadow(map, island, island_shadow);
    fill(map, mainland, 0, tsp_colour::land);
    for (const outline island : islands)
        fill(map, island, 0, tsp_colour::land);
    return map;
}

} // namespace

ui_picture& tsp_map_image() {
    static ui_picture map = paint_map();
    return map;
}
