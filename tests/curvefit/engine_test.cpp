/*
 * Checks selection, breeding and replacement on tiny populations with hand-picked fitness, then
 * whole runs of the fitters against known figures. The configuration, the rank table and the
 * history are globals, so a fitter_setup has to come first in each test. population_rated then
 * shrinks the active population and gives each member its index as first gene, by which a chosen
 * parent is recognised. The whole runs go through fit_main with scripted keys, and the tests read
 * the globals that it leaves behind.
 */
#include "curvefit/engine.h"
#include "curvefit/statistics.h"
#include "platform/console.h"
#include "platform/format.h"
#include "tests/curvefit/fitter_setup.h"

#include <gmock/gmock.h>

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// How often each member of population_rated is chosen.
std::vector<double> roulette_shares(const fit_population& population) {
    constexpr int spins = 10000;
    // FIT_POPULATION_SIZE follows the active configuration, which population_rated has already
    // shrunk when this runs, so there is one share for each member.
    std::vector<double> shares(FIT_POPULATION_SIZE);
    for (int spin = 0; spin < spins; ++spin) {
        fit_individual parent;
        fit_select_parent_roulette(parent, population);
        shares[parent.genes[0]] += 1.0 / spins;
    }
    return shares;
}

// With 10000 spins the standard deviation of a share is at most 0.005, at a share of one half, so
// 0.02 allows four of them.
auto about(double share) { return DoubleNear(share, 0.02); }

TEST(fit_roulette, chooses_in_proportion_to_fitness) {
    const fitter_setup setup(exprfit_config);
    EXPECT_THAT(roulette_shares(population_rated({1.0, 6.0, 3.0})),
                ElementsAre(about(0.1), about(0.6), about(0.3)));
}

TEST(fit_roulette, is_shared_evenly_by_perfect_fits) {
    const fitter_setup setup(sigmafit_config);
    // Beside FIT_HUGE a fitness of 5.0 vanishes in the sum. The member after the perfect fit must
    // get exactly nothing, as the wheel never turns that far.
    EXPECT_THAT(roulette_shares(population_rated({5.0, FIT_HUGE, 5.0})), ElementsAre(about(0), about(1), 0));

    const fit_population two_perfect = population_rated({5.0, FIT_HUGE, FIT_HUGE, 5.0});
    // Two perfect fits would add up to infinity; the sum stays at FIT_HUGE, and still each of them
    // must get half of the spins.
    EXPECT_EQ(two_perfect.fitness_sum, FIT_HUGE);
    EXPECT_THAT(roulette_shares(two_perfect), ElementsAre(about(0), about(0.5), about(0.5), 0));
}

TEST(fit_roulette, gives_the_last_member_what_lies_beyond_the_slices) {
    const fitter_setup setup(exprfit_config);
    fit_population population = population_rated({1.0, 1.0});
    // The slices cover only 2 of the 4. The first member gets 1/4, the last its own 1/4 and the
    // uncovered 2/4, which makes 0.75.
    population.fitness_sum = 4.0;
    EXPECT_THAT(roulette_shares(population), ElementsAre(about(0.25), about(0.75)));
}

int selections = 0;

// Returns the same member at every call, so that a search for a different partner can't succeed.
void select_first(fit_individual& parent, const fit_population& population) {
    ++selections;
    parent = population.members[0];
}

TEST(fit_breeding, stops_looking_for_a_different_partner) {
    // Two members need one couple, which takes 2 selections. The other 100 in sigmafit are
    // repeated attempts at a partner; chainfit makes none.
    for (const auto& [config, expected] : {std::pair{&sigmafit_config, 102}, {&chainfit_config, 2}}) {
        const fitter_setup setup(*config);
        fit_population next;
        selections = 0;
        fit_breed_generation(population_rated({1.0, 2.0}), next, select_first);
        EXPECT_EQ(selections, expected);
    }
}

TEST(fit_replacement, fills_the_population_with_the_best_in_turn) {
    const fitter_setup setup(exprfit_config);
    fit_population next = population_rated({1.0, 8.0, 2.0, 9.0, 3.0});
    next.generation = 7;
    fit_population current;
    // The two best have 9.0 and 8.0. Taken in turn for five places they give 9, 8, 9, 8, 9, which
    // is the sum of 43 below.
    fit_replace_population(current, next, 2);
    const fit_individual first = next.members[3];
    const fit_individual second = next.members[1];
    EXPECT_TRUE(std::ranges::equal(fit_members(current), std::vector{first, second, first, second, first}));
    EXPECT_EQ(current.fitness_sum, 43.0);
    EXPECT_EQ(current.generation, 7);
    // The three nines now lie at 0, 2 and 4, so index 2 comes second. In the ranking of next it
    // was index 1, so this fails if the new population isn't ranked again.
    EXPECT_EQ(fit_rank_table[1].index, 2);
}

// The figures come from an independent calculation. They hold only if every random number is drawn in
// its turn and every sum is added up in its order.
TEST(fit_evolution, ends_as_calculated) {
    const struct {
        const fit_config& config;
        int generation;
        double sum, best;
        const char* typed = "";
    } runs[] = {
        {exprfit_config, 160, 28514.22095, 199.70768}, {sigmafit_config, 800, 418.31926, 8.37948},
        {chainfit_config, 800, 43.99289, 0.61500},     {sinefit_config, 800, 3.26681, 0.26977, "waves.xyd\r"},
        {powerfit_config, 800, 6.28673, 0.33888},
    };
    for (const auto& run : runs) {
        fitter_setup setup(run.config);
        setup.folder.add_sample("waves.xyd");
        setup.folder.add_sample("kn13146.xyd");
        // The skipped polls let all the generations pass without a key; the blank is there for a
        // fitter that waits for one at its end.
        setup.user.type(run.typed).skip_polls(run.generation).type(" ");
        EXPECT_EQ(run_fitter(setup.user, run.config), 0);
        EXPECT_EQ(fit_current_population.generation, run.generation);
        // The figures are given to five decimals, and the tolerance is half a unit of the last.
        EXPECT_NEAR(fit_current_population.fitness_sum, run.sum, 5e-6);
        EXPECT_NEAR(fit_best_member(fit_current_population).fitness, run.best, 5e-6);
    }
}

TEST(fit_evolution, goes_on_to_its_end_after_a_perfect_fit) {
    fitter_setup setup(sigmafit_config);
    setup.user.set_calendar_time(4);
    // The history chart is called up after the perfect fit of generation 743, so it has to cope
    // with FIT_HUGE among its values.
    setup.user.skip_polls(780).type("f").skip_polls(5).type("t");
    EXPECT_EQ(run_fitter(setup.user, sigmafit_config), 0);
    EXPECT_EQ(std::ranges::find(fit_history, FIT_HUGE, &fit_generation_stats::best) - fit_history.begin() + 1,
              743);
    EXPECT_EQ(fit_history.back().best, FIT_HUGE);
    EXPECT_THAT(con::last_screen(), StartsWith("Generation:   800, Fitness: 1.79769e+308\n"));
    // The log writes the number out in full, with 309 digits before the point, where the screen
    // has the short form.
    EXPECT_THAT(read_file("EVOTRAC5.LOG"),
                HasSubstr(dos::format("Generation:   800, Fitness: %.5f\n", FIT_HUGE)));
}

TEST(fit_evolution, closes_in_on_the_sample_points_and_never_loses_an_unmutated_elite) {
    for (const fit_config* config : {&sinefit_config, &powerfit_config}) {
        fitter_setup setup(*config);
        setup.folder.add_sample("waves.xyd");
        setup.folder.add_sample("kn13146.xyd");
        setup.user.type("waves.xyd\r").skip_polls(100).type(" ");
        EXPECT_EQ(run_fitter(setup.user, with_generations(*config, 100)), 0);
        // The history has room for more generations than this run has, so only the first 100
        // entries belong to it.
        const auto history = std::span(fit_history).first(100);
        // The best fitness can fall from one generation to the next only if the elite is lost or
        // altered.
        EXPECT_TRUE(std::ranges::is_sorted(history, {}, &fit_generation_stats::best));
        EXPECT_GT(history.back().best, 5 * history.front().best);
    }
}

} // namespace
