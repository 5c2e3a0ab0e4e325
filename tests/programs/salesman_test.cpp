/*
 * Watches the route search draw in its window, by counting white pixels and comparing pictures of
 * the map, and checks how keys end it. A second test runs the program without a display and
 * expects one line of complaint.
 */
#include "tests/support/desktop.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

constexpr display::rgb white = 0xFFFFFF;

struct salesman_window : testing::Test {
    desktop screen{"salesman", 480};

    display::frame map() const { return cut(screen.picture(), {40, 62}, 368, 355); }
    bool shows_a_tour() const { return std::ranges::count(map().pixels, white) > 2000; }
};

TEST_F(salesman_window, the_tour_changes_until_escape_and_a_further_key_ends_the_program) {
    ASSERT_TRUE(eventually([&] { return shows_a_tour(); }));
    const display::frame early = map();
    // A changed map is not enough, as it might be caught half drawn; it must also hold enough
    // white again.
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
