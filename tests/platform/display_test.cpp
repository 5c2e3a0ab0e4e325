/*
 * Looks at the display from both ends: the planes that programs write to, and the finished frame
 * of RGB pixels a viewer would see. Between them lie the palette, the DAC and the mouse pointer,
 * which change the frame but leave the planes alone. The scaler tests need no machine, since they
 * check plain arithmetic on window sizes and pixels.
 */
#include "platform/bgi.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/host/scaler.h"
#include "platform/mouse.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_pc.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(display, hands_out_only_memory_that_exists) {
    const scripted_pc machine;
    display::set_mode(display::mode::graphics_350);
    EXPECT_EQ(display::row(3, 349).size(), 80U);
    // Offset 0xFFFF is the last byte of a plane. A request for two bytes from there gives an empty
    // span below, not a shortened one.
    EXPECT_EQ(display::memory(0, 0xFFFF, 1).size(), 1U);
    for (const auto bytes :
         {display::row(0, 350), display::row(0, -1), display::row(4, 0), display::memory(0, 0xFFFF, 2),
          display::memory(0, -1, 1), display::memory(0, 0, -1)})
        EXPECT_TRUE(bytes.empty());
}

TEST(display, shows_the_standard_colours_until_the_palette_changes) {
    const scripted_pc machine;
    bgi::initgraph(bgi::driver::vga, bgi::graph_mode::rows_480, "");
    for (int i = 0; i < colour::count; ++i)
        bgi::putpixel(i, 0, i);
    // The frame is stored row by row, so its first 16 pixels are the ones just drawn.
    auto pixels = current_frame().pixels;
    pixels.resize(colour::count);
    EXPECT_THAT(pixels,
                ElementsAre(0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                            0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF));

    bgi::setpalette(colour::yellow, 14);
    // A pixel passes through two tables: its palette entry names a DAC register, and that holds
    // the colour. DAC values run from 0 to 63, so 63 becomes 0xFF and 21 becomes 0x55.
    display::set_dac(14, {63, 0, 21});
    EXPECT_EQ(current_frame().at(colour::yellow, 0), 0xFF0055U);
}

TEST(display, the_pointer_is_shown_but_never_in_the_planes) {
    const scripted_pc machine;
    bgi::initgraph(bgi::driver::vga, bgi::graph_mode::rows_350, "");
    bgi::setfillstyle(colour::blue);
    bgi::bar(0, 0, 20, 20);
    const auto planes = screen_pixels();
    const display::frame bare = current_frame();

    // The screen mask is ANDed with the picture, then the cursor mask is XORed. The leading bits
    // 0011 and 0101 give all four cases: black, white, unchanged blue, and inverted blue, which is
    // 1 ^ 15 = 14, yellow.
    mouse::set_shape({.screen_mask = {0x3FFF}, .cursor_mask = {0x5000}});
    mouse::show();
    auto pixels = current_frame().pixels;
    pixels.resize(4);
    EXPECT_THAT(pixels, ElementsAre(0x000000, 0xFFFFFF, 0x0000AA, 0xFFFF55));
    EXPECT_EQ(screen_pixels(), planes);
    mouse::hide();
    EXPECT_EQ(current_frame(), bare);
}

TEST(display, the_text_screen_can_be_read_from_its_picture) {
    const scripted_pc machine;
    con::gotoxy(3, 2);
    con::print(cp437("Größe √2"));
    // Each of the 25 rows ends in a line feed: one before the text and 24 after it.
    EXPECT_EQ(read_text_screen(current_frame()), "\n  Größe √2" + std::string(24, '\n'));
}

TEST(scaler, keeps_four_to_three_and_maps_the_mouse_back) {
    // A height of 300 allows a width of 400, and the 600 columns left over are split into two
    // margins of 300.
    EXPECT_THAT(pc::picture_area(1000, 300), FieldsAre(300, 0, 400, 300));
    EXPECT_THAT(pc::picture_area(400, 500), FieldsAre(0, 100, 400, 300));
    // The picture starts at 100 and is 960 wide: 102 maps to 2 * 350 / 960, below 1, and 103 to
    // just above it. Positions outside are held at 0 and 349.
    for (const auto& [in_window, on_screen] : {std::pair(0, 0), {102, 0}, {103, 1}, {1059, 349}, {5000, 349}})
        EXPECT_EQ(pc::screen_coordinate(in_window, 100, 960, 350), on_screen);
}

TEST(scaler, mixes_only_the_pixels_that_straddle_two_blocks) {
    display::frame target = {5, 2};
    // Each source pixel covers 2.5 target columns, so the third column is half of each: 0xFE / 2 =
    // 0x7F in both red and green.
    pc::scale({2, 1, {0xFE0000, 0x00FE00}}, target);
    EXPECT_THAT(target.pixels, ElementsAre(0xFE0000, 0xFE0000, 0x7F7F00, 0x00FE00, 0x00FE00, //
                                           0xFE0000, 0xFE0000, 0x7F7F00, 0x00FE00, 0x00FE00));
}

} // namespace
