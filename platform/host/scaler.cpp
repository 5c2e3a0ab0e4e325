/*
 * Converts between the PC's picture and the window in both directions. For drawing, scale makes a
 * table of blends for each axis, mixes two source rows into one line and then mixes that line's
 * columns into target pixels. For the mouse, screen_coordinate leads a place in the window back to
 * a PC pixel.
 */
#include "platform/host/scaler.h"

#include <algorithm>

namespace pc {
namespace {

constexpr int whole = 256;

// What a target pixel is made of, along one axis.
struct blend {
    int first, second;
    int share; // of the second, out of `whole`
    bool operator==(const blend&) const = default;
};

std::vector<blend> blends(int source_size, int target_size) {
    std::vector<blend> table;
    for (int i = 0; i < target_size; ++i) {
        const int first = i * source_size / target_size;
        // Measures in units of which a source pixel has target_size and a target pixel
        // source_size. From 2 pixels to 3, the middle one reaches 4 - 3 = 1 unit into the second,
        // a share of 128.
        const int overhang = std::max((i + 1) * source_size - (first + 1) * target_size, 0);
        table.push_back({first, std::min(first + 1, source_size - 1), overhang * whole / source_size});
    }
    return table;
}

// Red and blue lie far enough apart to be multiplied together.
display::rgb mix(display::rgb first, display::rgb second, int share) {
    // Even times 256, red and blue together fit into 32 bits. The mask drops the fraction of red
    // that lands between them.
    const auto channels = [=](display::rgb mask) {
        return ((first & mask) * (whole - share) + (second & mask) * share) / whole & mask;
    };
    return share == 0 ? first : channels(0xFF00FF) | channels(0x00FF00);
}

} // namespace

window_area picture_area(int window_width, int window_height) {
    // A window of 1000 by 600 gives 800 by 600, with bars of 100 at the sides. The minimum of 1
    // keeps screen_coordinate from dividing by zero.
    const int width = std::max(std::min(window_width, window_height * 4 / 3), 1);
    const int height = std::max(std::min(window_height, window_width * 3 / 4), 1);
    return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

int screen_coordinate(int window_coordinate, int area_start, int area_size, int screen_size) {
    const int twice_the_centre = 2 * (window_coordinate - area_start) + 1;
    return std::clamp(twice_the_centre * screen_size / (2 * area_size), 0, screen_size - 1);
}

void scale(const display::frame& source, display::frame& target) {
    const std::vector<blend> columns = blends(source.width, target.width);
    const std::vector<blend> rows = blends(source.height, target.height);
    target.pixels.resize(target.width * target.height);

    std::vector<display::rgb> line(source.width);
    auto out = target.pixels.begin();
    for (int y = 0; y < target.height; ++y) {
        // Rows inside one solid block have equal blends, so the finished row above is copied.
        if (y > 0 && rows[y] == rows[y - 1]) {
            out = std::copy_n(out - target.width, target.width, out);
            continue;
        }
        for (int x = 0; x < source.width; ++x)
            line[x] = mix(source.at(x, rows[y].first), source.at(x, rows[y].second), rows[y].share);
        for (const blend& column : columns)
            *out++ = mix(line[column.first], line[column.second], column.share);
    }
}

} // namespace pc
