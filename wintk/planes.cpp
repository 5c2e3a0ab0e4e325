#include "wintk/planes.h"

#include "platform/bgi.h"
#include "platform/display.h"

#include <algorithm>
#include <array>

namespace {

constexpr int intensity_plane = 3;
constexpr std::uint8_t all_pixels = 0xFF;
constexpr std::uint8_t even_pixels = 0xAA;
constexpr std::uint8_t odd_pixels = 0x55;

// The byte of a row that holds pixel x. A shift rounds down also left of the screen.
int column_of(int x) { return x >> 3; }

// What a plane holds for eight pixels of one colour.
std::uint8_t plane_byte(int colour, int plane) { return (colour >> plane & 1) != 0 ? all_pixels : 0; }

// The masked bits from `fresh`, and the others from `old`.
std::uint8_t merge(std::uint8_t old, std::uint8_t fresh, int mask) { return (old & ~mask) | (fresh & mask); }

ui_rect overlap(const ui_rect& a, const ui_rect& b) {
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

ui_rect on_screen(const ui_rect& area) {
    return overlap(area, {0, 0, display::width - 1, display::height() - 1});
}

// The screen pixels that a rectangle of the viewport stands for.
ui_rect visible_part(const ui_rect& corners) {
    const bgi::viewport view = bgi::getviewsettings();
    const auto [x1, x2] = std::minmax(corners.x1, corners.x2);
    const auto [y1, y2] = std::minmax(corners.y1, corners.y2);
    const ui_rect area = ui_rect{x1, y1, x2, y2}.moved(view.left, view.top);
    return on_screen(view.clip ? overlap(area, {view.left, view.top, view.right, view.bottom}) : area);
}

// Rewrites the area's pixels in one row of one plane. `rule` gets a column and its byte, and gives the new
// byte. All bytes are written whole, and then the two at the edges get their outer pixels back.
template <typename Rule>
void rewrite_row(const ui_rect& area, int plane, int y, Rule rule) {
    const ui_rect pixels = on_screen({area.x1, y, area.x2, y});
    if (pixels.empty())
        return;
    const std::span<std::uint8_t> row = display::row(plane, y);
    const int first = column_of(pixels.x1);
    const int last = column_of(pixels.x2);
    const std::uint8_t old_first = row[first];
    const std::uint8_t old_last = row[last];
    for (int column = first; column <= last; ++column)
        row[column] = rule(column, row[column]);
    row[first] = merge(old_first, row[first], all_pixels >> pixels.x1 % 8);
    row[last] = merge(old_last, row[last], all_pixels << (7 - pixels.x2 % 8));
}

void fill_row(const ui_rect& area, int plane, int y, std::uint8_t pattern) {
    rewrite_row(area, plane, y, [pattern](int, std::uint8_t) { return pattern; });
}

using row_mask = std::array<std::uint8_t, display::bytes_per_row>;

// A bit for each pixel of a screen row, set where the pixel has this colour.
row_mask pixels_of_colour(int colour, int y) {
    row_mask found;
    found.fill(all_pixels);
    for (int plane = 0; plane < display::plane_count; ++plane) {
        const std::span<const std::uint8_t> row = display::row(plane, y);
        for (std::size_t column = 0; column < row.size(); ++column)
            found[column] &= ~(row[column] ^ plane_byte(colour, plane));
    }
    return found;
}

} // namespace

void ui_fill_dither(const ui_rect& area, int checkerboard) {
    const ui_rect pixels = visible_part(area);
    const int odd_colour = checkerboard / colour::count;
    const int even_colour = checkerboard % colour::count;
    for (int y = pixels.y1; y <= pixels.y2; ++y) {
        const std::uint8_t odd_places = y % 2 == 0 ? odd_pixels : even_pixels;
        for (int plane = 0; plane < display::plane_count; ++plane)
            fill_row(pixels, plane, y,
                     merge(plane_byte(even_colour, plane), plane_byte(odd_colour, plane), odd_places));
    }
}

void ui_set_intensity(const ui_rect& area, bool bright) {
    const ui_rect pixels = visible_part(area);
    for (int y = pixels.y1; y <= pixels.y2; ++y)
        fill_row(pixels, intensity_plane, y, bright ? all_pixels : 0);
}

void ui_invert_rect(const ui_rect& area) {
    const ui_rect pixels = visible_part(area);
    for (int plane = 0; plane < display::plane_count; ++plane) {
        const std::uint8_t flips = plane_byte(bgi::getcolor(), plane);
        for (int y = pixels.y1; y <= pixels.y2; ++y)
            rewrite_row(pixels, plane, y, [flips](int, std::uint8_t old) { return old ^ flips; });
    }
}

void ui_replace_color(const ui_rect& area, int from, int to) {
    const ui_rect pixels = visible_part(area);
    for (int y = pixels.y1; y <= pixels.y2; ++y) {
        const row_mask found = pixels_of_colour(from, y);
        for (int plane = 0; plane < display::plane_count; ++plane)
            rewrite_row(pixels, plane, y, [&](int column, std::uint8_t old) {
                return merge(old, plane_byte(to, plane), found[column]);
            });
    }
}

int ui_row_bytes(const ui_rect& area) { return column_of(area.x2) - column_of(area.x1) + 1; }

void ui_read_row(const ui_rect& area, int plane, int y, std::span<std::uint8_t> bytes) {
    const std::span<const std::uint8_t> row = display::row(plane, y);
    int column = column_of(area.x1);
    for (std::uint8_t& byte : bytes) {
        byte = column >= 0 && column < std::ssize(row) ? row[column] : 0;
        ++column;
    }
}

void ui_write_row(const ui_rect& area, int plane, int y, std::span<const std::uint8_t> bytes) {
    rewrite_row(area, plane, y, [&](int column, std::uint8_t) { return bytes[column - column_of(area.x1)]; });
}
