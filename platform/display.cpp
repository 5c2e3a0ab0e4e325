/*
 * Holds the single state of the display adapter and gives access to its planes, colours and
 * pixels. The state is built on the first call of state(), with the standard colours and a text
 * screen of spaces. row and memory hand out views straight into the planes, so writing through
 * them changes the picture.
 */
#include "platform/display.h"

namespace display {
namespace {

// A register's number is its colour as the bits rgbRGB: a capital is two thirds of full brightness, a
// small letter one third.
dac_colour standard_dac_colour(int dac_register) {
    // Register 20 is 010100, with only g and R set: red is 42, green 21 and blue 0, a brown.
    const auto level = [dac_register](int bit) {
        return static_cast<std::uint8_t>((dac_register >> bit & 1) * 42 +
                                         (dac_register >> (bit + 3) & 1) * 21);
    };
    return {level(2), level(1), level(0)};
}

void load_standard_colours(adapter_state& adapter) {
    adapter.palette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int i = 0; i < dac_size; ++i)
        adapter.dac[i] = standard_dac_colour(i);
}

adapter_state switched_on() {
    adapter_state adapter = {};
    load_standard_colours(adapter);
    for (text_row& cells : adapter.text.rows)
        cells.fill(' ');
    return adapter;
}

} // namespace

adapter_state& state() {
    static adapter_state adapter = switched_on();
    return adapter;
}

// The text cells and the mouse pointer are left as they were.
void set_mode(mode wanted) {
    state().shown = wanted;
    for (auto& plane : state().planes)
        plane.fill(0);
    load_standard_colours(state());
}

int height() {
    switch (state().shown) {
    case mode::graphics_350: return 350;
    case mode::graphics_480: return 480;
    default: return 400;
    }
}

std::span<std::uint8_t> row(int plane, int y) {
    // The limit follows the mode: row 400 exists in graphics_480 but not in graphics_350.
    if (y < 0 || y >= height())
        return {};
    return memory(plane, y * bytes_per_row, bytes_per_row);
}

std::span<std::uint8_t> memory(int plane, int offset, int count) {
    // Subtracting the offset, already known not to be negative, avoids the overflow that offset +
    // count could have.
    if (plane < 0 || plane >= plane_count || offset < 0 || count < 0 || count > plane_size - offset)
        return {};
    return std::span(state().planes[plane]).subspan(offset, count);
}

int pixel(int x, int y) {
    if (x < 0 || x >= width || y < 0 || y >= height())
        return colour::black;
    int value = 0;
    // For x = 10 this reads bit 7 - 2 = 5 of the row's byte 1, and plane 3 supplies the value 8.
    for (int plane = 0; plane < plane_count; ++plane)
        value |= (state().planes[plane][y * bytes_per_row + x / 8] >> (7 - x % 8) & 1) << plane;
    return value;
}

void set_dac(int dac_register, dac_colour value) {
    // Higher bits are dropped, not clamped: 64 becomes 0.
    const auto six_bits = [](std::uint8_t level) { return static_cast<std::uint8_t>(level & 63); };
    if (dac_register >= 0 && dac_register < dac_size)
        state().dac[dac_register] = {six_bits(value.red), six_bits(value.green), six_bits(value.blue)};
}

} // namespace display
