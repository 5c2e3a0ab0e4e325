// The toolkit's pictures: icons, saved backgrounds, and all that the salesman shows. This module saves
// them from the screen and puts them back.
#pragma once

#include "platform/bgi.h"

#include <cstdint>
#include <span>

// Where an image's pixels are.
namespace ui_storage {
constexpr std::uint8_t heap = 0;         // they follow the header
constexpr std::uint8_t vram = 2;         // in display memory beyond the screen
constexpr std::uint8_t temp_file = 0x80; // plus the file's number
} // namespace ui_storage

// The header of an image. In a heap image the rows follow it in memory, from the top: planes 3, 2, 1
// and 0 (or the only plane), each padded to whole bytes. From `last_x` on, a heap image of four planes
// is an image of the graphics library.
struct ui_image {
    std::uint8_t planes;
    std::uint8_t storage;
    std::int16_t last_x; // width - 1, but the width itself in ui_storage::vram
    std::int16_t last_y; // height - 1, likewise
};

// Whether a header can hold these two numbers.
constexpr bool ui_image_header_holds(int last_x, int last_y) {
    return last_x >= 0 && last_x <= INT16_MAX && last_y >= 0 && last_y <= INT16_MAX;
}

// The bytes of one plane in one row.
int ui_image_plane_bytes(const ui_image* image);

// The bytes of plane data, without the header.
int ui_image_size(const ui_image* image);

// The plane data of a heap image.
std::span<std::uint8_t> ui_image_data(ui_image* image);

// A copy of a part of the screen, corners included, for the caller to free. Null if memory is short or
// the corners make no rectangle.
ui_image* ui_image_save(int x1, int y1, int x2, int y2);

// Null is ignored.
void ui_image_free(ui_image* image);

// Draws a heap image in one piece, which on the PC means at most 64 KB.
void ui_image_put_block(int x, int y, const ui_image* image, bgi::put_op op);

// Draws a heap image of any size; null draws nothing. The image is written to during the call, and is
// as before afterwards.
void ui_image_put(int x, int y, ui_image* image, bgi::put_op op);

// The fast way: copies whole bytes of a heap image into the planes, with x taken down to a multiple of
// 8 and without regard to the viewport. One plane shows as white on black.
void ui_image_restore_direct(int x, int y, const ui_image* image);
