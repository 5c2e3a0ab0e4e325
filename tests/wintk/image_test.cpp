/*
 * Saves and draws images on a simulated 640 by 480 screen with four colour planes, then compares
 * pixels or whole planes. Two ways of drawing are covered: one that takes a put operation, and a
 * direct one that works in whole bytes.
 */
#include "platform/memory.h"
#include "platform/random.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_pc.h"
#include "wintk/image.h"
#include "wintk/picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct images : testing::Test {
    scripted_pc machine;
    images() { bgi::initgraph(bgi::driver::vga, bgi::graph_mode::rows_480, ""); }
};

std::vector<std::uint8_t> data_of(ui_image* image) {
    return {ui_image_data(image).begin(), ui_image_data(image).end()};
}

TEST_F(images, come_back_whole_however_they_fall_into_strips) {
    // The heights include single lines, a full screen and values just around 200 and 400 lines.
    for (const int height : {1, 200, 201, 202, 401, 480}) {
        bgi::cleardevice();
        for (int y = 0; y < height; ++y)
            for (int plane = 0; plane < display::plane_count; ++plane)
                std::ranges::generate(display::row(plane, y), dos::rand);
        const auto drawn = display::state().planes;

        ui_image* image = ui_image_save(0, 0, 639, height - 1);
        // A row of 640 pixels takes 80 bytes in each of four planes, hence 320 bytes a line.
        ASSERT_EQ(ui_image_size(image), 320 * height);
        const auto saved = data_of(image);
        bgi::cleardevice();
        ui_image_put(0, 0, image, bgi::put_op::copy);
        EXPECT_TRUE(display::state().planes == drawn) << height;
        // Drawing must leave the image's own data as it was, because the same image is drawn again
        // below.
        EXPECT_TRUE(data_of(image) == saved) << height;

        bgi::cleardevice();
        ui_image_restore_direct(0, 0, image);
        EXPECT_TRUE(display::state().planes == drawn) << height;
        ui_image_free(image);
    }
}

TEST_F(images, go_straight_to_whole_bytes_and_stop_at_the_edges) {
    const std::string_view art[] = {"r.......g", "........r"};
    ui_picture picture(art, {{'r', colour::light_red}, {'g', colour::green}});
    // The direct way rounds x down to a multiple of 8, so 13 becomes 8 and the g, eight pixels on,
    // lands at 16.
    ui_image_restore_direct(13, 5, picture.image());
    EXPECT_EQ(display::pixel(8, 5), colour::light_red);
    EXPECT_EQ(display::pixel(16, 5), colour::green);

    bgi::cleardevice();
    // Here -3 becomes -8 and the first row falls above the screen; the r of the second row lands
    // at -8 + 8 = 0.
    ui_image_restore_direct(-3, -1, picture.image());
    ui_image_restore_direct(632, 479, picture.image());
    EXPECT_EQ(display::pixel(0, 0), colour::light_red);
    EXPECT_EQ(display::pixel(632, 479), colour::light_red);
    EXPECT_EQ(std::ranges::count(screen_pixels(), colour::black), 640 * 480 - 2);
}

TEST_F(images, of_one_plane_are_white_on_black) {
    struct {
        // One plane, with 7 and 1 as the last column and row. The row bytes must directly follow
        // the header, since only the header is passed on.
        ui_image header = {1, ui_storage::heap, 7, 1};
        std::uint8_t rows[2] = {0x80, 0x01};
    } mono;
    bgi::setfillstyle(colour::blue);
    bgi::bar(0, 0, 20, 1);
    ui_image_put(0, 0, &mono.header, bgi::put_op::copy);
    ui_image_restore_direct(8, 0, &mono.header);
    for (const int x : {0, 8}) {
        EXPECT_EQ(display::pixel(x, 0), colour::white);
        EXPECT_EQ(display::pixel(x + 1, 0), colour::black);
        EXPECT_EQ(display::pixel(x + 7, 1), colour::white);
    }
}

TEST_F(images, are_null_when_memory_is_short_and_null_draws_nothing) {
    // Nine pixels need 2 bytes a row, so four planes of ten rows take 80 bytes, and 6 more come on
    // top. The budget is one byte short of that.
    dos::set_heap_budget({.bytes = 6 + 4 * 2 * 10 - 1});
    ui_image* image = ui_image_save(0, 0, 8, 9);
    EXPECT_EQ(image, nullptr);
    ui_image_put(0, 0, image, bgi::put_op::inverse);
    EXPECT_EQ(display::pixel(0, 0), colour::black);
}

} // namespace
