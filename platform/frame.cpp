/*
 * Draws the display state into a frame of RGB pixels. render sets the frame's size first, because
 * the two renderers write through a bare pointer from the top left to the bottom right. Text cells
 * go through the font, while graphics gather a colour number from the planes. Either way the
 * number passes through the palette and the DAC, and the pointer is laid over finished graphics
 * only.
 */
#include "platform/frame.h"

#include "platform/fonts/font.h"

namespace display {
namespace {

constexpr int cell_width = 8;
constexpr int cell_height = 16;
constexpr int cursor_top = 14;

// Spreads the eight pixels of a plane byte over the eight bytes of a word, leftmost pixel lowest. Four
// such words, shifted by their plane, add up to eight colour numbers.
constexpr auto spread_bits = [] {
    std::array<std::uint64_t, 256> table = {};
    // Byte 80h, the leftmost pixel, gives 1 in the lowest byte of its word; byte 01h gives 1 in
    // the highest.
    for (std::uint64_t byte = 0; byte < table.size(); ++byte)
        for (int x = 0; x < 8; ++x)
            table[byte] |= (byte >> (7 - x) & 1) << (8 * x);
    return table;
}();

// What a colour number looks like with the current palette.
rgb rgb_of(int colour) {
    const dac_colour value = state().dac[state().palette[colour]];
    // Repeats the top bits of a six-bit level at the bottom, so that 63 becomes the full 255 and
    // not 252, while 0 stays 0.
    const auto eight_bits = [](rgb level) { return level << 2 | level >> 4; };
    return eight_bits(value.red) << 16 | eight_bits(value.green) << 8 | eight_bits(value.blue);
}

void render_graphics(frame& picture) {
    std::array<rgb, colour::count> colours;
    for (int i = 0; i < colour::count; ++i)
        colours[i] = rgb_of(i);

    const auto& planes = state().planes;
    rgb* out = picture.pixels.data();
    for (int offset = 0; offset < picture.height * bytes_per_row; ++offset) {
        std::uint64_t eight = 0;
        // A pixel set in planes 0 and 2 alone collects 1 and 4, which is colour 5.
        for (int plane = 0; plane < plane_count; ++plane)
            eight |= spread_bits[planes[plane][offset]] << plane;
        for (int x = 0; x < 8; ++x, eight >>= 8)
            *out++ = colours[eight & 0xF];
    }
}

void render_text(frame& picture) {
    const rgb ink = rgb_of(colour::light_grey);
    const rgb paper = rgb_of(colour::black);
    const text_screen& text = state().text;

    rgb* out = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        const int cell_row = y / cell_height;
        const int line = y % cell_height;
        for (int column = 0; column < text_columns; ++column) {
            // The cursor fills the last two lines of its cell, 14 and 15, and hides the glyph
            // there.
            const bool cursor =
                cell_row == text.cursor_row && column == text.cursor_column && line >= cursor_top;
            const int bits = cursor ? 0xFF : font::text_glyph(text.rows[cell_row][column])[line];
            for (int x = 0; x < cell_width; ++x)
                *out++ = bits & 0x80 >> x ? ink : paper;
        }
    }
}

void overlay_pointer(frame& picture, const mouse_pointer& pointer) {
    constexpr int size = 16;
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            const int x = pointer.x + dx;
            const int y = pointer.y + dy;
            if (x < 0 || x >= picture.width || y < 0 || y >= picture.height)
                continue;
            const int bit = 0x8000 >> dx;
            // The masks work on colour numbers, so the old one is read from the display and not
            // from the picture, which holds RGB by now. A clear screen bit blackens the pixel
            // first; a set cursor bit then inverts what is left.
            const int kept = pointer.shape.screen_mask[dy] & bit ? pixel(x, y) : colour::black;
            const int inverted = pointer.shape.cursor_mask[dy] & bit ? colour::white : colour::black;
            picture.pixels[y * picture.width + x] = rgb_of(kept ^ inverted);
        }
    }
}

} // namespace

void render(frame& picture) {
    picture.width = width;
    picture.height = height();
    picture.pixels.resize(picture.width * picture.height);
    if (state().shown == mode::text) {
        render_text(picture);
        return;
    }
    render_graphics(picture);
    if (state().pointer.visible)
        overlay_pointer(picture, state().pointer);
}

} // namespace display
