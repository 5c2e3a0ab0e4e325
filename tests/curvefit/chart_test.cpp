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
    const bool unchanged = display::state() == before;
    display::state() = before;
    return unchanged;
}

bool shows_colour(int colour) { return std::ranges::count(screen_pixels(), colour) > 0; }

void draw_formula(fit_individual best, double fitness = 1.0) {
    best.fitness = fitness;
    fit_population population = population_of({best});
    population.generation = 42;
    fit_draw_formula_chart(population);
}

void draw_history(const std::vector<fit_generation_stats>& history, double best_ever) {
    std::ranges::copy(history, fit_history.begin());
    fit_best_ever.fitness = best_ever;
    fit_draw_history_chart(static_cast<int>(history.size()));
}

TEST(fit_value_axis, gives_a_row_for_any_finite_value) {
    const fitter_setup setup(exprfit_config);
    fit_enter_graphics();
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(fit_row_of(3.0, {2.0, 6.0}), 359);
    EXPECT_EQ(fit_row_of(largest, {-largest, largest}), 0);
    EXPECT_EQ(fit_row_of(0.0, {-largest, largest}), 239);
    EXPECT_EQ(fit_row_of(1.0 / FIT_HUGE, {0.0, 1.0 / FIT_HUGE}), 0);
    EXPECT_LT(fit_row_of(FIT_HUGE, {0.0, 1e-10}), -10000);
    EXPECT_GT(fit_row_of(-FIT_HUGE, {0.0, 1e-10}), 10000);
    EXPECT_EQ(fit_row_of(5.0, {5.0, 5.0}), 239);
}

TEST(fit_formula_chart, lays_both_formulas_over_the_target) {
    const fitter_setup setup(exprfit_config);
    fit_target_values = {10, 10, 10, 10, 8, 10, 10, 10, 0};
    fit_best_ever = with_genes({expr_code::ln}, expr_code::identity);
    draw_formula(with_genes({}, expr_code::identity));

    // At x = 5, on an axis from 0 to 10: the target, y = x and y = ln x.
    EXPECT_EQ(display::pixel(319, 95), colour::light_blue);
    EXPECT_EQ(display::pixel(319, 239), colour::light_red);
    EXPECT_EQ(display::pixel(319, 401), colour::green);
    EXPECT_TRUE(has_label(319, 0, colour::yellow, " 5.000"));
    EXPECT_TRUE(has_label(1, 479 * 3 / 9, colour::yellow, "- 6.667"));
    EXPECT_TRUE(has_label(524, 465, colour::white, "Generation:  42", fit_caption_size));

    draw_formula(with_genes({}, expr_code::identity), fit_best_ever.fitness);
    EXPECT_FALSE(shows_colour(colour::light_red));
}

TEST(fit_formula_chart, labels_every_tenth_of_many_points) {
    const fitter_setup setup(powerfit_config);
    draw_formula(with_genes({}, 255));
    EXPECT_TRUE(has_label(159, 0, colour::yellow, " 11.000"));
    EXPECT_FALSE(has_label(79, 0, colour::yellow, " 6.000"));
}

TEST(fit_formula_chart, repairs_the_best_member_in_place) {
    using namespace chain_code;
    const fitter_setup setup(chainfit_config);
    // √(1 - 1 / (x - 1)) is invalid below x = 2.
    fit_population population =
        population_of({with_genes({decrement, reciprocal, decrement, negate, root}, identity)});
    fit_draw_formula_chart(population);
    EXPECT_EQ(population.members[0].genes[4], identity);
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

TEST(fit_history_chart, labels_generations_latest_values_and_the_earliest_peak) {
    const fitter_setup setup(exprfit_config);
    draw_history({{9, 1, 3}, {6, 1, 3}, {8, 1, 3}, {6, 1, 3}, {8, 1, 3}, {5, 1, 3}, {5, 1, 3}}, 10.0);
    EXPECT_TRUE(has_label(152, 0, colour::yellow, "   2"));
    EXPECT_TRUE(has_label(304, 0, colour::yellow, "   4"));
    EXPECT_TRUE(has_label(456, 0, colour::yellow, "   5"));
    EXPECT_TRUE(has_label(584, 0, colour::yellow, "   7"));
    EXPECT_TRUE(has_label(1, 383, colour::yellow, "- 2.000"));
    EXPECT_TRUE(has_label(612, 239, colour::green, "5.000"));
    EXPECT_TRUE(has_label(203, 95, colour::green, "8.000/3"));
    EXPECT_TRUE(has_label(612, 335, colour::light_red, "3.000"));
    EXPECT_TRUE(has_label(612, 431 - 12, colour::light_blue, "1.000"));
    EXPECT_FALSE(has_label(101, 335, colour::light_red, "3.000/2"));
}

TEST(fit_history_chart, moves_labels_in_from_the_edges) {
    const fitter_setup setup(exprfit_config);
    draw_history({{1, 0, 0}, {250, 0, 0}}, 500.0);
    EXPECT_TRUE(has_label(640 - bgi::textwidth("250.000"), 239, colour::green, "250.000"));
    EXPECT_TRUE(has_label(612, 480 - bgi::textheight("0.000"), colour::light_red, "0.000"));
}

} // namespace
