/*
 * Draws the charts and reads the screen back, pixel by pixel or by writing an expected label
 * again. Expected rows come from the value's share of the axis: 0 is the top row, 479 the bottom,
 * and fractions are cut off. The tests work on shared state such as fit_best_ever, fit_history and
 * the display, so each builds a fitter_setup before it draws.
 */
#include "curvefit/chart.h"
#include "curvefit/formula_chart.h"
#include "curvefit/history_chart.h"
#include "curvefit/statistics.h"
#include "curvefit/target.h"
#include "platform/display.h"
#include "tests/curvefit/fitter_setup.h"
#include "tests/support/screen_reader.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Whether the whole text stands there already, so that writing it again changes nothing.
bool has_label(int x, int y, int colour, std::string_view text, int size = fit_label_size) {
    const display::adapter_state before = display::state();
    bgi::setcolor(colour);
    bgi::settextstyle(bgi::font::small, size);
    bgi::outtextxy(x, y, text);
    // Shows only that the text's own pixels have the colour already; other ink around them goes
    // unnoticed, which has_clear_label would catch.
    const bool unchanged = display::state() == before;
    // Undoes the writing, so that a label that was missing doesn't appear in later checks.
    display::state() = before;
    return unchanged;
}

// Whether the text stands anywhere at the right edge, with nothing else between or beside its letters.
bool has_clear_label(int colour, std::string_view text) {
    const display::adapter_state before = display::state();
    const display::frame chart = current_frame();
    bgi::cleardevice();
    bgi::setcolor(colour);
    bgi::settextstyle(bgi::font::small, fit_label_size);
    bgi::outtextxy(0, -1, text); // its first row is blank
    const display::frame label =
        cut(current_frame(), {0, 0}, bgi::textwidth(text), bgi::textheight(text) - 1);
    display::state() = before;
    // The comparison takes in the background within the label's box, so a line crossing it or a
    // neighbour reaching into it spoils the match.
    for (int x = 570; x + label.width <= chart.width; ++x)
        for (int y = 0; y + label.height <= chart.height; ++y)
            if (cut(chart, {x, y}, label.width, label.height) == label)
                return true;
    return false;
}

bool shows_colour(int colour) { return std::ranges::count(screen_pixels(), colour) > 0; }

// Half of a dotted line is ink, less what crosses it.
bool has_grid_line(int column) {
    const int dots = grid_dots_in(column);
    return dots > 200 && dots < 280;
}

void draw_formula(fit_individual best, double fitness = 1.0) {
    best.fitness = fitness;
    fit_population population = population_of({best});
    population.generation = 42;
    fit_draw_formula_chart(population);
}

void draw_history(const std::vector<fit_generation_stats>& history, double best_ever) {
    // Goes past fit_record_history and writes the entries directly, each as best, worst, average.
    // The best ever sets the top of the axis.
    std::ranges::copy(history, fit_history.begin());
    fit_best_ever.fitness = best_ever;
    fit_draw_history_chart(static_cast<int>(history.size()));
}

TEST(fit_value_axis, gives_a_row_for_any_finite_value) {
    const fitter_setup setup(exprfit_config);
    fit_enter_graphics();
    constexpr double largest = std::numeric_limits<double>::max();
    // 3 lies a quarter of the way up from 2 to 6, so the row is 479 * 0.75 = 359.
    EXPECT_EQ(fit_row_of(3.0, {2.0, 6.0}), 359);
    // The length of this axis, twice the largest double, overflows to infinity if simply
    // subtracted.
    EXPECT_EQ(fit_row_of(largest, {-largest, largest}), 0);
    EXPECT_EQ(fit_row_of(0.0, {-largest, largest}), 239);
    EXPECT_EQ(fit_row_of(1.0 / FIT_HUGE, {0.0, 1.0 / FIT_HUGE}), 0);
    EXPECT_LT(fit_row_of(FIT_HUGE, {0.0, 1e-10}), -10000);
    EXPECT_GT(fit_row_of(-FIT_HUGE, {0.0, 1e-10}), 10000);
    // An axis without length would divide by zero; the middle row stands in.
    EXPECT_EQ(fit_row_of(5.0, {5.0, 5.0}), 239);
}

TEST(fit_formula_chart, lays_both_formulas_over_the_target) {
    const fitter_setup setup(exprfit_config);
    fit_target_values = {10, 10, 10, 10, 8, 10, 10, 10, 0};
    fit_best_ever = with_genes({expr_code::ln}, expr_code::identity);
    draw_formula(with_genes({}, expr_code::identity));

    // At x = 5, on an axis from 0 to 10: the target, y = x and y = ln x.
    EXPECT_EQ(display::pixel(319, 95), colour::light_blue);
    // y = x is halfway up, 479 * 0.5 = 239; ln 5 is 1.609, so its row is 479 * 0.839 = 401.
    EXPECT_EQ(display::pixel(319, 239), colour::light_red);
    EXPECT_EQ(display::pixel(319, 401), colour::green);
    EXPECT_TRUE(has_grid_line(319));
    EXPECT_TRUE(has_label(319, 0, colour::yellow, " 5.000"));
    EXPECT_TRUE(has_label(1, 479 * 3 / 9, colour::yellow, "- 6.667"));
    EXPECT_TRUE(has_label(524, 465, colour::white, "Generation:  42", fit_caption_size));

    // With the fitness of the best ever, the current best gets no curve of its own.
    draw_formula(with_genes({}, expr_code::identity), fit_best_ever.fitness);
    EXPECT_FALSE(shows_colour(colour::light_red));
}

TEST(fit_formula_chart, labels_every_tenth_of_many_points) {
    const fitter_setup setup(powerfit_config);
    draw_formula(with_genes({}, 255));
    // Column 159 belongs to x = 11 and is labelled; x = 6, halfway there at column 79, must not
    // be.
    EXPECT_TRUE(has_label(159, 0, colour::yellow, " 11.000"));
    EXPECT_FALSE(has_label(79, 0, colour::yellow, " 6.000"));
}

TEST(fit_formula_chart, repairs_the_best_member_in_place) {
    using namespace chain_code;
    const fitter_setup setup(chainfit_config);
    // √(1 - 1 / (x - 1)) is invalid below x = 2.
    fit_population population =
        population_of({with_genes({decrement, reciprocal, decrement, negate, root}, identity)});
    // Called directly, since draw_formula works on a population of its own and the repair would be
    // lost. Gene 4 is the root: at x = 1.5 it would be taken of 1 - 2 = -1.
    fit_draw_formula_chart(population);
    EXPECT_EQ(population.members[0].genes[4], identity);
}

TEST(fit_formula_chart, of_chainfit_lays_its_formula_over_target_and_grid) {
    const fitter_setup setup(chainfit_config);
    draw_formula(with_genes({chain_code::reciprocal}, chain_code::identity));
    // At x = 5, on an axis from 0.018 to 1: the target is 0.5, and 1 / x is 0.2.
    EXPECT_EQ(display::pixel(182, 243), colour::light_blue);
    EXPECT_EQ(display::pixel(182, 390), colour::light_red);
    EXPECT_TRUE(has_grid_line(182));
}

TEST(fit_formula_chart, of_chainfit_tells_its_scale_however_large) {
    using namespace chain_code;
    const fitter_setup setup(chainfit_config);
    draw_formula(with_genes({twice, twice}, identity));
    EXPECT_TRUE(has_label(519, 461, colour::yellow, "Scale: 1:3", fit_caption_size));
    EXPECT_FALSE(shows_colour(colour::green) || shows_colour(colour::white));

    // exp(32 (2 - x))
    draw_formula(with_genes(
        {negate, increment, increment, twice, twice, twice, twice, twice, chain_code::exp}, identity));
    EXPECT_TRUE(has_label(519, 461, colour::yellow, "Scale: 1:5e+12", fit_caption_size));
}

TEST(fit_history_chart, draws_the_best_average_and_worst_of_each_generation) {
    const fitter_setup setup(exprfit_config);
    int generation = 0;
    for (const std::vector<double>& fitness : {std::vector{1.0, 2.0}, {2.0, 8.0}, {3.0, 9.0}}) {
        fit_population population = population_rated(fitness);
        population.generation = ++generation;
        fit_record_history(population);
    }
    fit_best_ever.fitness = 10.0;
    fit_draw_history_chart(generation);

    // Generation 2, on an axis from 0 to 10: 8, 5 and 2.
    EXPECT_EQ(display::pixel(304, 95), colour::green);
    EXPECT_EQ(display::pixel(304, 239), colour::light_red);
    EXPECT_EQ(display::pixel(304, 383), colour::light_blue);
}

TEST(fit_history_chart, labels_generations_latest_values_and_the_earliest_peak) {
    const fitter_setup setup(exprfit_config);
    draw_history({{9, 1, 3}, {6, 1, 3}, {8, 1, 3}, {6, 1, 3}, {8, 1, 3}, {5, 1, 3}, {5, 1, 3}}, 10.0);
    // These labels stand at fixed quarters of the 608 columns: a quarter of the way from 1 to 7 is
    // 2.5, shown as 2, and three quarters is 5.5, shown as 5.
    EXPECT_TRUE(has_label(152, 0, colour::yellow, "   2"));
    EXPECT_TRUE(has_label(304, 0, colour::yellow, "   4"));
    EXPECT_TRUE(has_label(456, 0, colour::yellow, "   5"));
    EXPECT_TRUE(has_label(584, 0, colour::yellow, "   7"));
    EXPECT_TRUE(has_label(1, 383, colour::yellow, "- 2.000"));
    EXPECT_TRUE(has_label(612, 239, colour::green, "5.000"));
    // The 8 of generation 3 comes back in generation 5, but the earlier one is named. The 9 of
    // generation 1 has nothing before it to rise from.
    EXPECT_TRUE(has_label(203, 95, colour::green, "8.000/3"));
    EXPECT_TRUE(has_label(612, 335, colour::light_red, "3.000"));
    EXPECT_TRUE(has_label(612, 431 - 12, colour::light_blue, "1.000"));
    EXPECT_FALSE(has_label(101, 335, colour::light_red, "3.000/2"));
}

TEST(fit_history_chart, moves_labels_in_from_the_edges) {
    const fitter_setup setup(exprfit_config);
    draw_history({{1, 0, 0}, {250, 100, 0}}, 500.0);
    // At column 612 the text would run past the right edge, so it is moved left until it just
    // fits; 0.000 is lifted off the bottom row likewise.
    EXPECT_TRUE(has_label(640 - bgi::textwidth("250.000"), 239, colour::green, "250.000"));
    EXPECT_TRUE(has_label(612, 480 - bgi::textheight("0.000"), colour::light_red, "0.000"));
}

TEST(fit_history_chart, keeps_the_labels_at_its_end_clear_of_lines_and_of_each_other) {
    const fitter_setup setup(exprfit_config);
    // The last ending puts the three values within 16 rows, where labels placed by value alone
    // would crowd.
    const fit_generation_stats endings[] = {
        {199.708, 0, 57.028}, {FIT_HUGE, 0, FIT_HUGE / 100}, {3, 2.9, 2.95}};
    for (const fit_generation_stats& latest : endings) {
        // The average has a peak just before the end.
        std::vector<fit_generation_stats> history(160, latest);
        history[158].average *= 1.01;
        draw_history(history, latest.best);
        EXPECT_TRUE(has_clear_label(colour::green, fit_label_text(latest.best))) << latest.best;
        EXPECT_TRUE(has_clear_label(colour::light_red, fit_label_text(latest.average))) << latest.best;
        EXPECT_TRUE(has_clear_label(colour::light_blue, fit_label_text(latest.worst))) << latest.best;
        EXPECT_TRUE(has_clear_label(colour::yellow, "160")) << latest.best;
        // The latest best is also the best ever, so its line runs along row 0 and must still be
        // seen there beside the labels.
        EXPECT_EQ(display::pixel(595, 0), colour::green);
    }
}

TEST(fit_history_chart, ends_where_the_history_does) {
    const fitter_setup setup(exprfit_config);
    draw_history(std::vector<fit_generation_stats>(FIT_HISTORY_LENGTH, {3, 1, 2}), 4.0);
    const auto whole_history = screen_pixels();
    // One generation beyond the limit must change no pixel, label or curve.
    fit_draw_history_chart(fit_max_history_length + 1);
    EXPECT_TRUE(screen_pixels() == whole_history);
}

} // namespace
