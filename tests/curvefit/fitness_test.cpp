/*
 * Checks how errors against the target values become a fitness, how members are ranked by it, and
 * how scaling then rewrites it. Evaluation may repair genes and updates fit_best_ever, while
 * ranking and scaling leave their order in fit_rank_table, so the tests look at these globals as
 * well as at the results. The values are chosen so that each expected number can be worked out by
 * hand.
 */
#include "curvefit/formula.h"
#include "curvefit/scaling.h"
#include "curvefit/target.h"
#include "tests/curvefit/fitter_setup.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

std::vector<double> fitness_values(const fit_population& population) {
    std::vector<double> values;
    for (const fit_individual& member : fit_members(population))
        values.push_back(member.fitness);
    return values;
}

std::vector<int> rank_order() {
    std::vector<int> indices;
    for (int rank = 0; rank < FIT_POPULATION_SIZE; ++rank)
        indices.push_back(fit_rank_table[rank].index);
    return indices;
}

TEST(fit_fitness, is_the_reciprocal_of_the_squared_errors) {
    const fitter_setup setup(sinefit_config);
    fit_individual individual = with_genes({}, 100);
    // The errors alternate between -2 and 2, so they would nearly cancel out if they were added
    // with their signs. Squared they give 41 * 4 = 164, and a fitness of 1/164.
    for (int x = 1; x <= 41; ++x)
        fit_target_values[x - 1] = fit_evaluate_formula(individual, x) + (x % 2 == 0 ? 2.0 : -2.0);
    EXPECT_NEAR(fit_evaluate_fitness(individual), 1.0 / (41 * 4), 1e-15);
}

TEST(fit_fitness, first_perfect_fit_stays_the_best_ever) {
    const fitter_setup setup(exprfit_config);
    fit_target_values = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    fit_individual first = with_genes({}, expr_code::identity);
    // The operand 99 of an identity has no effect on the curve but makes the genes differ, so the
    // last check can tell which of the two was kept.
    fit_individual second = with_genes({expr_code::identity, 99}, expr_code::identity);
    EXPECT_EQ(fit_evaluate_fitness(first), FIT_HUGE);
    EXPECT_EQ(fit_evaluate_fitness(second), FIT_HUGE);
    EXPECT_EQ(fit_best_ever, first);
}

TEST(fit_fitness, squared_errors_stop_at_a_hopeless_point) {
    using namespace expr_code;
    const fitter_setup setup(exprfit_config);
    // The square of an error of 1e200 is beyond a double, so the first point alone settles the
    // matter. Unchanged genes then prove that x = 2 was not evaluated.
    fit_target_values[0] = -1e200;
    // ln(30 - 30x + 0.1) would need a repair from x = 2 on.
    fit_individual individual = with_genes({multiply, 0, add, 255, add, 128, ln, 0});
    const auto genes = individual.genes;
    EXPECT_EQ(fit_evaluate_fitness(individual), 1.0 / FIT_HUGE);
    EXPECT_EQ(individual.genes, genes);
}

TEST(fit_fitness, absolute_errors_go_on_after_a_hopeless_point) {
    using namespace chain_code;
    const fitter_setup setup(chainfit_config);
    // exp(√(1 / (2 - x))) is hopeless at x = 2, and needs a repair from x = 3 on.
    fit_individual individual =
        with_genes({decrement, decrement, negate, reciprocal, root, chain_code::exp}, identity);
    EXPECT_EQ(fit_evaluate_fitness(individual), 1.0 / FIT_HUGE);
    // The root has become the identity, which happens only if x = 3 was evaluated after the
    // hopeless point.
    EXPECT_EQ(individual.genes[4], identity);
    // 1 / FIT_HUGE is a little more than 0, yet a hopeless individual must not be recorded as the
    // best ever.
    EXPECT_EQ(fit_best_ever.fitness, 0.0);
}

TEST(fit_ranking, puts_equals_in_storage_order) {
    const fitter_setup setup(exprfit_config);
    std::vector<double> fitness(100, 1.0);
    fitness[70] = 2.0;
    // Called only for the rank table that it fills.
    population_rated(fitness);
    const std::vector<int> order = rank_order();
    EXPECT_EQ(order.front(), 70);
    EXPECT_TRUE(std::is_sorted(order.begin() + 1, order.end()));
    // Index 70 has the first rank, index 0 the second and index 1 the third, so an elite of two
    // ends between 0 and 1.
    EXPECT_TRUE(fit_is_elite(0, 2));
    EXPECT_FALSE(fit_is_elite(1, 2));
}

TEST(fit_scaling, window_takes_off_the_worst_fitness) {
    const fitter_setup setup(exprfit_config);
    fit_population population = population_rated({5.0, 2.0, 2.25, 9.0});
    fit_scale_fitness_window(population, 0.5, 0.0);
    // The worst, 2.0, is taken off each: 5 gives 3, 9 gives 7, and 0 and 0.25 are raised to the
    // minimum of 0.5.
    EXPECT_THAT(fitness_values(population), ElementsAre(3.0, 0.5, 0.5, 7.0));
    EXPECT_EQ(population.fitness_sum, 11.0);
    EXPECT_THAT(rank_order(), ElementsAre(3, 0, 1, 2));
    // Scaling by none leaves the name of the previous scaling in place.
    fit_scale_fitness_none(population, 0.0, 0.0);
    EXPECT_STREQ(fit_fitness_type_name.data(), "windowing with minimum of 0.500000");
}

TEST(fit_scaling, linear_goes_by_rank) {
    const fitter_setup setup(exprfit_config);
    fit_population population = population_rated({1.0, 2.0, 50.0, 4.0, 5.0, 6.0});
    fit_scale_fitness_linear(population, 10.0, 3.0);
    // From the best down the ranks get 10, 7, 4 and 1; the next would be -2 and -5, and become 0.
    EXPECT_THAT(fitness_values(population), ElementsAre(0.0, 0.0, 10.0, 1.0, 4.0, 7.0));
    EXPECT_EQ(population.fitness_sum, 22.0);
    // Indices 0 and 1 have changed places: both are 0 now, and equals go in storage order, so the
    // ranking is made after scaling.
    EXPECT_THAT(rank_order(), ElementsAre(2, 5, 4, 3, 0, 1));
    EXPECT_STREQ(fit_fitness_type_name.data(),
                 "linear normalization with maximum  10.000 and decrement   3.000");
}

TEST(fit_scaling, name_is_cut_to_its_record) {
    const fitter_setup setup(exprfit_config);
    fit_population population = population_rated({1.0, 2.0});
    // Written out with three decimals, FIT_HUGE alone has more than 300 characters, far more than
    // the name has room for.
    fit_scale_fitness_linear(population, FIT_HUGE, 0.0);
    EXPECT_EQ(std::string_view(fit_fitness_type_name.data()).size(), 79U);
    EXPECT_EQ(population.fitness_sum, FIT_HUGE);
}

} // namespace
