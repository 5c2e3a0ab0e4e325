#include "tests/support/desktop.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using pixel_list = std::vector<display::rgb>;

constexpr display::rgb white = 0xFFFFFF;

pixel_list part_of(const display::frame& picture, int left, int top, int width, int height) {
    pixel_list pixels;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            pixels.push_back(picture.at(x, y));
    return pixels;
}

struct salesman_window : testing::Test {
    desktop screen{"salesman", 480};

    pixel_list map() const { return part_of(screen.picture(), 40, 62, 368, 355); }
    bool shows_a_tour() const { return std::ranges::count(map(), white) > 2000; }
};

TEST_F(salesman_window, the_tour_changes_until_escape_and_a_further_key_ends_the_program) {
    ASSERT_TRUE(eventually([&] { return shows_a_tour(); }));
    const pixel_list early = map();
    ASSERT_TRUE(eventually([&] { return map() != early && shows_a_tour(); }));

    // A running search would swallow the second key, and wait for another at its end.
    screen.press("Escape");
    screen.press("space");
    EXPECT_EQ(screen.program().exit_code(), 0);
    EXPECT_EQ(screen.program().errors(), "");
}

TEST(salesman_without_display, says_so_and_fails) {
    child_process program({program_path("salesman")});
    EXPECT_EQ(program.exit_code(), 1);
    EXPECT_THAT(program.errors(), testing::MatchesRegex("[^\n]*display[^\n]*\n"));
}

} // namespace
