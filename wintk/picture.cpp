/*
 * Builds an image in one block of bytes, the header first and the plane data right behind it.
 * Pixels are then set one bit per plane.
 */
#include "wintk/picture.h"

#include "platform/display.h"

#include <algorithm>
#include <new>

ui_picture::ui_picture(int width, int height) {
    const ui_image header = {display::plane_count, ui_storage::heap, static_cast<std::int16_t>(width - 1),
                             static_cast<std::int16_t>(height - 1)};
    // The size comes from the finished header, which is copied in only afterwards, because
    // resizing may move the block. New bytes are zero, hence black.
    bytes_.resize(sizeof header + ui_image_size(&header));
    new (bytes_.data()) ui_image(header);
}

ui_picture::ui_picture(std::span<const std::string_view> art, std::initializer_list<ui_ink> inks)
    : ui_picture(static_cast<int>(art.front().size()), static_cast<int>(art.size())) {
    // The first row sets the width, so `art` must not be empty.
    for (int y = 0; y < std::ssize(art); ++y)
        for (int x = 0; x < std::ssize(art[y]); ++x)
            if (const ui_ink* ink = std::ranges::find(inks, art[y][x], &ui_ink::mark); ink != inks.end())
                set_pixel(x, y, ink->colour);
}

void ui_picture::set_pixel(int x, int y, int colour) {
    if (x < 0 || x > image()->last_x || y < 0 || y > image()->last_y)
        return;
    const int mask = 0x80 >> x % 8;
    for (int plane = 0; plane < display::plane_count; ++plane) {
        // Each pixel row holds its planes from the highest down: with four planes, row 0 has plane
        // 3 first and plane 0 in plane row 3.
        const int plane_row = (y + 1) * display::plane_count - 1 - plane;
        std::uint8_t& byte = ui_image_data(image())[plane_row * ui_image_plane_bytes(image()) + x / 8];
        byte = colour >> plane & 1 ? byte | mask : byte & ~mask;
    }
}
