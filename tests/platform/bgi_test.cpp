/*
 * Drives the bgi drawing calls on a scripted PC and judges them by the pixels that end up in the
 * display planes, not by return values alone. Apart from the first test, which builds a machine
 * for each adapter, all tests start from a fixture already in 480-row graphics. Colour, fill, line
 * style, write mode and viewport persist from call to call, so the order of calls within a test
 * decides what is drawn. Small pictures are compared as rows of hexadecimal digits, large ones as
 * whole copies of the screen.
 */
#include "platform/bgi.h"
#include "platform/console.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_pc.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

namespace {

using testing::ElementsAre;

struct graphics : testing::Test {
    scripted_pc machine;
    // The machine is a member, so it exists before this body switches the mode. The folder does
    // not exist, so the tests on this fixture also depend on initgraph needing no driver file.
    graphics() { bgi::initgraph(bgi::driver::vga, bgi::graph_mode::rows_480, "\\NO\\SUCH\\FOLDER"); }
};

// A part of the screen, with a hexadecimal digit for each pixel and '.' for black.
std::vector<std::string> art(int left, int top, int width, int height) {
    std::vector<std::string> rows(height);
    // The colour is the index into the string: 0 gives '.', 10 gives 'a' and 15 gives 'f'. Rows
    // are added top to bottom, so the result reads like the screen.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[y] += ".123456789abcdef"[display::pixel(left + x, top + y)];
    return rows;
}

// Counts over the whole screen, so a stray pixel far from the expected shape is noticed too.
long lit_pixels() {
    return std::ranges::count_if(screen_pixels(), [](int colour) { return colour != colour::black; });
}

TEST(graphics_start, needs_an_adapter_that_can_show_the_mode) {
    using enum pc::adapter;
    using enum bgi::graph_mode;
    const struct {
        pc::adapter fitted;
        bgi::graph_mode mode;
        display::mode shown;
    } cases[] = {
        {vga, rows_480, display::mode::graphics_480}, {vga, rows_350, display::mode::graphics_350},
        {ega, rows_350, display::mode::graphics_350}, {ega, rows_480, display::mode::text},
        {none, rows_350, display::mode::text},
    };
    for (const auto& [fitted, mode, shown] : cases) {
        // A new machine for each case, so a mode set by one case cannot carry over into the next.
        const scripted_pc machine({.graphics = fitted});
        // Success is expected exactly where the case ends in graphics: an EGA asked for 480 rows
        // must refuse, and the same EGA accepts 350.
        EXPECT_EQ(bgi::initgraph(bgi::detectgraph(), mode, ""), shown != display::mode::text);
        // After a refused start this must not switch the mode either; the text screen has to stay.
        bgi::setgraphmode(mode);
        EXPECT_EQ(display::state().shown, shown);
    }
}

TEST_F(graphics, a_change_of_mode_clears_screens_and_settings) {
    bgi::setcolor(colour::red);
    bgi::setviewport({10, 10, 20, 20, true});
    bgi::line(0, 0, 5, 5);
    con::print("old");
    bgi::restorecrtmode();
    EXPECT_EQ(text_row(1), "");

    bgi::setgraphmode(bgi::getgraphmode());
    EXPECT_EQ(lit_pixels(), 0);
    // A line of one pixel in the far corner tests two settings at once: the red colour would show
    // in place of white, and the old viewport at 10 to 20 would clip it away.
    bgi::line(639, 479, 639, 479);
    EXPECT_EQ(display::pixel(639, 479), colour::white);
}

TEST_F(graphics, lines_have_their_pattern_and_thickness) {
    // The line falls 2 rows in 7 columns, so the rounded rows change at x = 2 (0.57) and x = 6
    // (1.71), giving runs of two, four and two pixels.
    bgi::line(0, 0, 7, 2);
    bgi::setlinestyle(bgi::line_style::dotted);
    bgi::line(0, 3, 7, 3);
    // The highest bit belongs to the first pixel: 0xA is 1010, so the row starts lit and reads
    // "f.f.".
    bgi::setlinestyle(bgi::line_style::user, 0xAAAA);
    bgi::line(0, 4, 7, 4);
    // A thick line is three pixels wide around its path: the vertical one at x = 3 covers columns
    // 2 to 4.
    bgi::setlinestyle(bgi::line_style::solid, 0, bgi::thickness::thick);
    bgi::moveto(3, 5);
    bgi::lineto(3, 6);
    EXPECT_THAT(art(0, 0, 9, 7), ElementsAre("ff.......", "..ffff...", "......ff.", "ff..ff...", "f.f.f.f..",
                                             "..fff....", "..fff...."));
}

TEST_F(graphics, a_line_from_far_away_keeps_its_slope) {
    bgi::line(-640, -220, 1280, 740);
    const auto near = screen_pixels();
    bgi::cleardevice();
    // Both lines satisfy y = x / 2 + 100, so they must light the same pixels. This one spans
    // 4,000,000,000 columns, which overflows a 32-bit int, and clipping must not round the slope.
    bgi::line(-2'000'000'000, -999'999'900, 2'000'000'000, 1'000'000'100);
    EXPECT_EQ(screen_pixels(), near);
    EXPECT_EQ(display::pixel(200, 200), colour::white);
}

TEST_F(graphics, an_exclusive_or_rectangle_has_corners_and_vanishes_when_drawn_again) {
    bgi::setfillstyle(colour::blue);
    bgi::bar(0, 0, 3, 2);
    const auto before = screen_pixels();
    bgi::setwritemode(bgi::put_op::exclusive_or);
    // White over blue is 15 ^ 1 = 14, shown as 'e'. A corner drawn by two sides would flip twice
    // and turn back to 1.
    bgi::rectangle(0, 0, 3, 2);
    EXPECT_THAT(art(0, 0, 4, 3), ElementsAre("eeee", "e11e", "eeee"));
    // The corners are given in the opposite order and must still touch the same pixels, or the
    // first rectangle would not vanish.
    bgi::rectangle(3, 2, 0, 0);
    EXPECT_EQ(screen_pixels(), before);
}

TEST_F(graphics, an_ellipse_is_round_filled_and_outlined) {
    bgi::setcolor(colour::red);
    bgi::setfillstyle(colour::blue);
    // The centre counts as a pixel of its own, so a radius of 3 gives a shape 7 pixels across. The
    // outline takes the drawing colour, the inside the fill colour.
    bgi::fillellipse(3, 3, 3, 3);
    EXPECT_THAT(art(0, 0, 7, 7),
                ElementsAre("..444..", ".41114.", "4111114", "4111114", "4111114", ".41114.", "..444.."));
}

TEST_F(graphics, a_viewport_moves_the_origin_and_clips_if_asked) {
    bgi::setviewport({100, 50, 109, 54, true});
    bgi::bar(-20, -20, 20, 20);
    // The viewport is 10 columns wide with both edges included, so x = 10 is the first column
    // outside it and no part of the text may appear.
    bgi::outtextxy(10, 0, "hidden");
    EXPECT_EQ(lit_pixels(), 10 * 5);

    bgi::setviewport({100, 50, 109, 54, false});
    // Without clipping the origin still moves: -1, -1 lands at 99, 49, just outside the viewport.
    bgi::putpixel(-1, -1, colour::green);
    EXPECT_EQ(display::pixel(99, 49), colour::green);
}

TEST_F(graphics, no_coordinates_reach_memory_beyond_the_screen) {
    // Nine pixels need two bytes in a row, for each of 4 planes and 9 rows.
    std::vector<std::uint8_t> image(bgi::image_header_size + 4 * 2 * 9);
    bgi::bar(0, 0, 9, 9);
    bgi::getimage(0, 0, 8, 8, image);
    bgi::setlinestyle(bgi::line_style::solid, 0, bgi::thickness::thick);
    // Besides the extremes of int, -3, 476 and 637 place shapes across the left, bottom and right
    // edges, where only a part may be drawn.
    for (const int a : {INT_MIN, -3, 476, 637, INT_MAX}) {
        for (const int b : {INT_MIN, 478, INT_MAX}) {
            bgi::line(a, b, b, a);
            bgi::rectangle(a, b, b, a);
            bgi::putimage(a, b, image, bgi::put_op::copy);
            bgi::getimage(a, b, b, a, image);
            bgi::outtextxy(a, b, "text");
            bgi::fillellipse(a, b, 9, 9);
        }
    }
    // The origin is at the extremes of int and the right edge lies left of the left one. Adding
    // the bar's coordinates to this origin overflows an int.
    bgi::setviewport({INT_MAX, INT_MIN, 0, 0, false});
    bgi::bar(INT_MIN, INT_MIN, INT_MAX, INT_MAX);

    // Each plane has more memory than the 480 visible rows use. A write that runs past the bottom
    // would land there unseen, so the rest must still be zero.
    constexpr int visible = 480 * display::bytes_per_row;
    for (int plane = 0; plane < display::plane_count; ++plane)
        EXPECT_EQ(std::ranges::max(display::memory(plane, visible, display::plane_size - visible)), 0);
}

TEST_F(graphics, an_image_holds_the_highest_plane_first) {
    bgi::putpixel(13, 7, colour::dark_grey);
    bgi::putpixel(21, 7, colour::cyan);
    // The filler makes a byte that getimage fails to write stand out from a real zero.
    std::vector<std::uint8_t> image(12, 0xEE);
    bgi::getimage(13, 7, 21, 7, image);
    // The first four bytes hold width and height, each less one and low byte first: 8 and 0. Two
    // bytes per plane follow, from plane 3 down. Dark grey (8) sets the first pixel in plane 3
    // only; cyan (3) sets the ninth pixel, hence the second byte, in planes 1 and 0. The bits
    // start at the image's left edge although x = 13 is inside a screen byte.
    EXPECT_THAT(image, ElementsAre(8, 0, 0, 0, 0x80, 0, 0, 0, 0, 0x80, 0, 0x80));

    image.pop_back();
    // Inverting would light pixels on the black screen, so even a partly drawn image would raise
    // the count above 2.
    bgi::putimage(100, 100, image, bgi::put_op::inverse);
    EXPECT_EQ(lit_pixels(), 2) << "an image that is cut short draws nothing";
}

TEST_F(graphics, an_image_meets_the_screen_in_five_ways) {
    std::vector<std::uint8_t> image(8);
    bgi::putpixel(0, 0, 0b0110);
    bgi::getimage(0, 0, 0, 0, image);
    using enum bgi::put_op;
    const std::pair<bgi::put_op, int> cases[] = {{copy, 0b0110},
                                                 {exclusive_or, 0b0101},
                                                 {inclusive_or, 0b0111},
                                                 {bitwise_and, 0b0010},
                                                 {inverse, 0b1001}};
    for (const auto& [op, result] : cases) {
        // Puts the screen pixel back to 0011 before each operation on the image's 0110; the
        // inverse ignores the screen and gives 1001.
        bgi::putpixel(11, 5, 0b0011);
        bgi::putimage(11, 5, image, op);
        EXPECT_EQ(display::pixel(11, 5), result);
        // A one-pixel image still has a full byte per plane. Its seven spare bits must not be
        // drawn, which the inverse would otherwise show as lit neighbours.
        EXPECT_EQ(display::pixel(12, 5), colour::black);
    }
}

TEST_F(graphics, text_is_justified) {
    bgi::outtextxy(10, 20, "Left");
    bgi::settextjustify(bgi::horizontal::centre, bgi::vertical::bottom);
    bgi::outtextxy(200, 100, "Middle");
    EXPECT_EQ(find_text(current_frame(), "Left"), (screen_point{10, 20}));
    // Six characters of 8 pixels are 48 wide, so centring on 200 starts at 176; with the bottom at
    // 100 the top is at 92.
    EXPECT_EQ(find_text(current_frame(), "Middle"), (screen_point{176, 92}));
    // Makes sure that the reader tells similar words apart, so that the two finds above mean
    // something.
    EXPECT_FALSE(screen_shows("Muddle"));
}

TEST_F(graphics, stroked_text_is_solid_whatever_the_line_style) {
    bgi::settextstyle(bgi::font::small, 5);
    bgi::outtextxy(0, 0, "Generation");
    const auto solid = screen_pixels();
    // Two blank screens would also be equal, so the comparison below needs this check first.
    EXPECT_GT(lit_pixels(), 0);

    bgi::cleardevice();
    bgi::setlinestyle(bgi::line_style::dotted, 0, bgi::thickness::thick);
    bgi::outtextxy(0, 0, "Generation");
    EXPECT_EQ(screen_pixels(), solid);
}

} // namespace
