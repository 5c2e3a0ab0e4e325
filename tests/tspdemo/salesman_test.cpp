/*
 * Runs the whole demo on a scripted machine and judges it by the pixels it leaves on the screen.
 * The helpers at the top decode the demo's own pictures and compare them with the display, which
 * lets the tests read the shown figures back as text. Scripts queue keys, pauses and checks before
 * the program starts, and the checks then run in the middle of it. Further tests call the drawing
 * functions, the pictures and the search directly. Results depend on the clock, because the
 * generator is seeded from it.
 */
#include "platform/key.h"
#include "platform/memory.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_pc.h"
#include "tests/tspdemo/specimen.h"
#include "tspdemo/cities.h"
#include "tspdemo/palette.h"
#include "tspdemo/pictures.h"
#include "tspdemo/salesman.h"
#include "tspdemo/screen.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;

// A row holds its planes one after the other, the highest colour bit first, and each plane has the
// leftmost pixel in the top bit of a byte. For x = 10 the bit is in byte 1, shifted down by 7 - 2
// = 5.
int pixel_of(ui_picture& picture, int x, int y) {
    const int plane_bytes = ui_image_plane_bytes(picture.image());
    const auto row = ui_image_data(picture.image()).subspan(y * display::plane_count * plane_bytes);
    int colour = 0;
    for (int plane = 0; plane < display::plane_count; ++plane)
        colour = colour << 1 | (row[plane * plane_bytes + x / 8] >> (7 - x % 8) & 1);
    return colour;
}

std::set<int> colours_of(ui_picture& picture) {
    std::set<int> colours;
    for (int y = 0; y <= picture.image()->last_y; ++y)
        for (int x = 0; x <= picture.image()->last_x; ++x)
            colours.insert(pixel_of(picture, x, y));
    return colours;
}

// The picture is taken by value because pixel_of needs one it may change, while number_at has only
// a const reference to pass.
bool shown_at(int left, int top, ui_picture picture) {
    for (int y = 0; y <= picture.image()->last_y; ++y)
        for (int x = 0; x <= picture.image()->last_x; ++x)
            if (display::pixel(left + x, top + y) != pixel_of(picture, x, y))
                return false;
    return true;
}

// Reads a number from left to right by recursion: it finds the digit whose picture matches at x,
// moves on by that picture's width and stops where none matches. An empty result means that no
// number starts there.
std::string number_at(int x, int y, tsp_digits& digits) {
    const auto digit =
        std::ranges::find_if(digits, [&](const ui_picture& each) { return shown_at(x, y, each); });
    if (digit == digits.end())
        return "";
    return std::to_string(digit - digits.begin()) + number_at(x + digit->image()->last_x + 1, y, digits);
}

std::string shown_length() { return number_at(440, 70, tsp_large_digits()); }
std::string shown_generation() { return number_at(560, 180, tsp_small_digits()); }
std::string shown_worst() { return number_at(560, 210, tsp_small_digits()); }
std::string shown_mean() { return number_at(560, 240, tsp_small_digits()); }

void expect_last_screen_of_clock_1() {
    EXPECT_EQ(shown_length(), "3365");
    EXPECT_EQ(shown_generation(), "200");
    EXPECT_EQ(shown_worst(), "5447");
    EXPECT_EQ(shown_mean(), "4086");
    EXPECT_TRUE(shown_at(444, 40, tsp_heading_image()));
    EXPECT_TRUE(shown_at(444, 180, tsp_generation_image()));
    EXPECT_TRUE(shown_at(444, 210, tsp_worst_image()));
    EXPECT_TRUE(shown_at(444, 240, tsp_mean_image()));
    EXPECT_TRUE(shown_at(40, 430, tsp_banner_image()));
    // City coordinates count from the top left corner of the map, which is at (40, 62) on the
    // screen.
    for (const tsp_point city : tsp_city_coords)
        EXPECT_EQ(display::pixel(40 + city.x, 62 + city.y), tsp_colour::city);
    // The land's dark green and the lightest gold are not among the standard colours.
    for (const display::rgb shade : {0x006500, 0xF3D341})
        EXPECT_GT(std::ranges::count(current_frame().pixels, shade), 0) << shade;
}

TEST(salesman, shows_200_generations_and_waits_for_a_key_and_does_the_same_again) {
    // The second run starts in the same process with the same clock. It shows the same figures
    // only if nothing of the first run, such as the state of the generator, lives on.
    for (int run = 0; run < 2; ++run) {
        scripted_pc machine({.calendar_time = 1});
        machine.pause(10'000).then(expect_last_screen_of_clock_1).press(key::space);
        EXPECT_EQ(machine.run(tsp_main), 0);
        // The key comes after ten seconds, so a program that ended without waiting for it would
        // have a shorter uptime.
        EXPECT_GE(machine.uptime(), pc::milliseconds(10'000));
        EXPECT_EQ(machine.errors(), "");
        EXPECT_EQ(display::state().shown, display::mode::text);
    }
}

TEST(salesman, escape_stops_the_run_and_other_keys_do_not) {
    scripted_pc machine;
    std::string last_generation;
    // Three other keys come first and must not end the run. After escape the script waits a second
    // before it reads the screen, so a run that went on would show a higher generation than 12.
    machine.type("q\n").press(key::up).skip_polls(12).press(key::escape).pause(1000);
    machine.then([&] { last_generation = shown_generation(); }).press(key::space);
    EXPECT_EQ(machine.run(tsp_main), 0);
    EXPECT_EQ(last_generation, "12");
}

TEST(salesman, redraws_the_map_only_for_a_shorter_tour) {
    scripted_pc machine;
    std::string length;
    int redraws = 0;
    for (int generation = 0; generation <= tsp_last_generation; ++generation) {
        machine.then([&] {
            // The check below leaves a blue pixel in the corner of the map. The map picture has no
            // blue, so the pixel changes if the map is drawn again. The first check finds no mark
            // yet and counts as a redraw.
            const bool redrawn = display::pixel(40, 62) != colour::blue;
            // The exchange stores the new length and returns the one of the check before. At the
            // first check that is an empty string, which differs from the number on the screen.
            EXPECT_EQ(redrawn, std::exchange(length, shown_length()) != shown_length());
            redraws += redrawn;
            bgi::putpixel(40, 62, colour::blue);
        });
        machine.skip_polls(1);
    }
    machine.press(key::space).run(tsp_main);
    EXPECT_GT(redraws, 5);
}

TEST(salesman, says_in_one_line_that_there_is_no_display) {
    for (const pc::adapter graphics : {pc::adapter::none, pc::adapter::ega}) {
        scripted_pc machine({.graphics = graphics});
        EXPECT_EQ(machine.run(tsp_main), 1);
        // The pattern covers the whole text: one line that contains the word and ends with the
        // only newline.
        EXPECT_THAT(machine.errors(), testing::MatchesRegex("[^\n]*display[^\n]*\n"));
    }
}

TEST(salesman, says_in_one_line_that_memory_has_run_out) {
    scripted_pc machine;
    // The first 500 allocations succeed and later ones fail, so memory runs out in the course of
    // the program rather than at its first request.
    dos::set_heap_budget({.grants = 500});
    machine.pause(5000).press(key::space);
    EXPECT_EQ(machine.run(tsp_main), 1);
    EXPECT_THAT(machine.errors(), testing::MatchesRegex("[^\n]*memory[^\n]*\n"));
    // After a failure, too, the program waits for the key that the script presses after five
    // seconds.
    EXPECT_GE(machine.uptime(), pc::milliseconds(5000));
    EXPECT_EQ(display::state().shown, display::mode::text);
}

TEST(salesman_screen, new_figures_and_tours_leave_nothing_of_the_old) {
    const scripted_pc machine;
    const auto draw = [](const gene_list& cities, double length) {
        specimen tour(cities);
        tour.individual.cost = length;
        tsp_draw_tour(tour.individual);
        tsp_draw_statistics(1, length, length);
    };
    tsp_open_screen();
    draw(ascending(tsp_city_count), 987.9);
    const auto fresh = screen_pixels();
    // The length is cut off, not rounded: 987.9 appears as 987.
    EXPECT_EQ(shown_length(), "987");
    EXPECT_EQ(display::pixel(40 + 153, 62 + 146), tsp_colour::tour); // half way from city 0 to city 1
    EXPECT_EQ(display::pixel(40 + 30, 62 + 178), tsp_colour::tour);  // on the way home from city 24

    // A number of five digits and another tour go over the first picture. Whatever the third
    // drawing failed to erase would show up in the comparison of the whole screen.
    draw(shuffled(tsp_city_count), 14444);
    draw(ascending(tsp_city_count), 987.9);
    EXPECT_TRUE(screen_pixels() == fresh);
}

TEST(salesman_pictures, every_city_lies_on_land) {
    for (const tsp_point city : tsp_city_coords)
        EXPECT_EQ(pixel_of(tsp_map_image(), city.x, city.y), tsp_colour::land) << city.x << ", " << city.y;
    // A set is sorted, so the colours are listed in ascending order.
    EXPECT_THAT(colours_of(tsp_map_image()), ElementsAre(0, 2, 6));
}

TEST(salesman_pictures, every_large_digit_has_all_the_golden_shades) {
    for (ui_picture& digit : tsp_large_digits())
        EXPECT_THAT(colours_of(digit), ElementsAre(0, 8, 9, 10, 11, 12, 13, 14));
}

TEST(salesman_search, comes_near_the_shortest_tour_whatever_the_clock) {
    // The callback below captures nothing, so the list has to be static. It is cleared because it
    // would otherwise keep its values if the test ran again in one process.
    static std::vector<double> lengths;
    lengths.clear();
    for (int second = 1; second <= 200; ++second) {
        const scripted_pc machine({.calendar_time = second});
        // Makes the next draw seed from the clock of this round; otherwise the rounds would
        // continue a single sequence.
        rnd_reset();
        tsp_search([](std::uint16_t generation, const ga_population& population) {
            if (generation == tsp_last_generation)
                lengths.push_back(ga_best(population).cost);
            // The return value tells the search whether to go on, so the last generation is
            // recorded before the search is stopped.
            return generation < tsp_last_generation;
        });
    }
    std::ranges::sort(lengths);
    // These figures belong to the exact sequence of random draws. A change to the number or order
    // of draws in the search can shift them even if the search is no worse.
    EXPECT_EQ(lengths.front(), 3332);
    EXPECT_NEAR(lengths[lengths.size() / 2], 3411, 2);
    EXPECT_EQ(lengths.back(), 4012);
}

} // namespace
