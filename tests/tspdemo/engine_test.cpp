/*
 * Tests the main loop of the genetic algorithm, ga_evolve, with two sets of callbacks. The first
 * is a toy problem whose selection, crossover and mutation are plain arithmetic, so that each cost
 * can be predicted. Its callbacks take their settings from the global world and log there what the
 * engine does, and the tests then read that log. The second uses the real permutation functions to
 * see how a run copes with a refused allocation at each point.
 */
#include "platform/memory.h"
#include "tests/support/scripted_pc.h"
#include "tspdemo/ga/crossover.h"
#include "tspdemo/ga/engine.h"
#include "tspdemo/ga/mutation.h"
#include "tspdemo/ga/permutation.h"
#include "tspdemo/ga/random.h"
#include "tspdemo/ga/selection.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using testing::ElementsAre;

// A problem without chance: a genome is a number, which is also its cost.

constexpr int size = 4;

// The copied population still points into arrays that the engine goes on using, so order and
// members are saved separately. The genomes aren't, so later checks rely on the costs.
struct generation_record {
    ga_population population;
    std::vector<std::uint16_t> order;
    std::vector<ga_individual> members;
};

// Storage for the two populations of a run, the settings of the example and the log of the
// callbacks. The default founders all differ, so their ranking has no ties.
struct toy_world {
    std::array<double, size> founders = {30, 10, 40, 20};
    int last_generation = 1;
    std::array<std::array<ga_individual, size>, 2> members = {};
    std::array<std::array<double, size>, 2> genomes = {};
    int allocated = 0;
    int room = 2; // for so many populations
    int choices = 0;
    std::vector<generation_record> reports;
    std::vector<const ga_individual*> released;
};

// The callbacks get no context argument, so they meet the tests here.
toy_world world;

double& number_of(const ga_individual& individual) { return *static_cast<double*>(individual.genome); }

// Hands out the fixed arrays in turn and fails once the room is used up. The odd birth value would
// show up in the checks of born if the engine didn't replace it.
bool allocate(std::uint16_t count, ga_population& population) {
    if (world.allocated == world.room)
        return false;
    population.members = world.members.at(world.allocated).data();
    for (int i = 0; i < count; ++i)
        population.members[i] = {.genome = &world.genomes[world.allocated][i], .born = 999};
    ++world.allocated;
    return true;
}

// Sets just the numbers. Costs and births are left to the engine.
bool found(ga_population& population) {
    for (int i = 0; i < size; ++i)
        number_of(population.members[i]) = world.founders[i];
    return true;
}

// The counter runs on across generations: members 0, 1, 2, 3 and then 0 again.
std::uint16_t each_in_turn(const ga_population& /*population*/) { return world.choices++ % size; }

// 30 and 10 make 3010.
bool join(const ga_individual& first, const ga_individual& second, ga_individual& child) {
    number_of(child) = 100 * number_of(first) + number_of(second);
    return true;
}

// Changes the strategy values as well, by different steps, so a test can tell from them who was
// mutated.
bool add_one(ga_individual& individual) {
    ++number_of(individual);
    individual.mut_rate += 1;
    individual.mut_dist += 10;
    return true;
}

void copy(ga_individual& destination, const ga_individual& source) {
    number_of(destination) = number_of(source);
    // The destination keeps its own genome pointer. Taking over the source's would make both share
    // one number. Its birth also stays, for the engine to set.
    destination = {destination.genome, destination.born, source.mut_rate, source.mut_dist, source.cost};
}

bool record(std::uint16_t generation, const ga_population& population) {
    // Generations must be reported from 0 without a gap or a repeat.
    EXPECT_EQ(generation, world.reports.size());
    world.reports.push_back({population,
                             {population.order, population.order + size},
                             {population.members, population.members + size}});
    // True asks for another generation, so last_generation = 1 gives reports 0 and 1.
    return generation < world.last_generation;
}

bool release(ga_population& population) {
    world.released.push_back(population.members);
    return true;
}

bool evolve(int elite, ga_crossover_fn crossover, ga_mutate_fn mutate) {
    // Every founder starts with a mutation rate of 0.5 and a distance of 5, which the strategy
    // test builds on.
    return ga_evolve(
        size, elite, 0, each_in_turn, crossover, 0.5, 5, mutate,
        [](const ga_individual& individual) { return number_of(individual); }, record, allocate, found, copy,
        release);
}

// One field of all members of a generation.
template <typename T>
std::vector<T> all(T ga_individual::*field, int generation) {
    std::vector<T> values;
    for (const ga_individual& member : world.reports.at(generation).members)
        values.push_back(member.*field);
    return values;
}

struct engine : testing::Test {
    scripted_pc machine;

    // The machine is switched on before this body runs. The world is global, so it would otherwise
    // carry over from test to test.
    engine() { world = {}; }
};

TEST_F(engine, reports_the_founders_ranked_and_summed_and_releases_in_reverse) {
    world.last_generation = 0;
    EXPECT_TRUE(evolve(1, join, add_one));
    ASSERT_EQ(world.reports.size(), 1U);
    // Worst first: the costs 40, 30, 20, 10 belong to members 2, 0, 3, 1.
    EXPECT_THAT(world.reports[0].order, ElementsAre(2, 0, 3, 1));
    EXPECT_EQ(world.reports[0].population.cost_sum, 100);
    // Measured from the worst cost, 40, the weights are 10, 30, 0 and 20.
    EXPECT_EQ(world.reports[0].population.weight_sum, 60);
    EXPECT_EQ(world.choices, 0);
    EXPECT_THAT(world.released, ElementsAre(world.members[1].data(), world.members[0].data()));
}

TEST_F(engine, releases_only_the_populations_that_it_got) {
    // With no room nothing may be released, and with room for one just the first population.
    for (const int room : {0, 1}) {
        world = {.room = room};
        EXPECT_FALSE(evolve(1, join, add_one));
        EXPECT_EQ(world.released, std::vector<const ga_individual*>(room, world.members[0].data()));
    }
}

TEST_F(engine, children_fill_the_slots_worst_first_and_the_elite_keep_theirs) {
    struct example {
        int elite;
        ga_crossover_fn crossover;
        ga_mutate_fn mutate;
        std::vector<double> costs;
    };
    // In the first two rows, members 2 and 0 are the worst and give way. Slot 2 gets the child of
    // 30 and 10, which is 3010, and slot 0 that of 40 and 20, which is 4020, each plus 1 if
    // mutated. Without crossover each child has one parent: slots 2, 0, 3, 1 take 30, 10, 40, 20.
    // With everybody in the elite nothing changes.
    const example examples[] = {
        {2, join, add_one, {4021, 10, 3011, 20}},
        {2, join, nullptr, {4020, 10, 3010, 20}},
        {0, nullptr, add_one, {11, 21, 31, 41}},
        {size, join, add_one, {30, 10, 40, 20}},
    };
    for (const example& run : examples) {
        world = {};
        EXPECT_TRUE(evolve(run.elite, run.crossover, run.mutate));
        EXPECT_EQ(all(&ga_individual::cost, 1), run.costs);
    }
}

TEST_F(engine, a_child_starts_from_the_mean_of_its_parents_strategies) {
    world.last_generation = 2;
    evolve(2, join, add_one);
    // Children have the mean 0.5 plus 1 from the mutation, while the elite in slots 1 and 3 keep
    // 0.5.
    EXPECT_THAT(all(&ga_individual::mut_rate, 1), ElementsAre(1.5, 0.5, 1.5, 0.5));
    // Each new child pairs 1.5 with 0.5, so it gets 1 + 1 = 2. The distances likewise give (15 +
    // 5) / 2 + 10 = 20.
    EXPECT_THAT(all(&ga_individual::mut_rate, 2), ElementsAre(2, 0.5, 2, 0.5));
    EXPECT_THAT(all(&ga_individual::mut_dist, 2), ElementsAre(20, 5, 20, 5));
}

TEST_F(engine, among_equal_costs_the_older_ranks_lower_and_then_the_lower_index) {
    world.founders = {7, 7, 7, 7};
    world.last_generation = 3;
    evolve(2, nullptr, nullptr);
    // A child's birth is the number of its parents' generation, so the first children count as
    // born in 0, like the founders. All four tie, and the index decides.
    EXPECT_THAT(world.reports[1].order, ElementsAre(0, 1, 2, 3));
    // With equal costs each weight is a tiny positive number instead of zero.
    EXPECT_EQ(world.reports[1].population.weight_sum, size * 2.225074e-308);
    // Slots 0 and 1 ranked lowest and were replaced again. Slots 2 and 3 are now the oldest, so
    // they come first in the order below and are the next to go.
    EXPECT_THAT(all(&ga_individual::born, 2), ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(world.reports[2].order, ElementsAre(2, 3, 0, 1));
    EXPECT_THAT(all(&ga_individual::born, 3), ElementsAre(1, 1, 2, 2)); // the elite keep their birth
}

bool evolve_permutations(ga_crossover_fn crossover) {
    // The length and the seed are set anew for each run, so repeated runs ask for memory in the
    // same sequence. The allocation test counts on that.
    perm_length = 6;
    rnd_ranmar_seed(1, 2);
    return ga_evolve(
        5, 1, 0, ga_select_ranking, crossover, 0.3, 3, perm_mutate_fixed_invert,
        [](const ga_individual& individual) -> double { return perm_genes(individual).front(); },
        [](std::uint16_t generation, const ga_population&) { return generation < 2; }, perm_alloc_population,
        perm_init_population, perm_copy, perm_free_population);
}

TEST_F(engine, whichever_allocation_fails_the_run_says_so_and_leaks_nothing) {
    const std::size_t blocks_before = dos::heap_in_use().blocks;
    for (const ga_crossover_fn crossover :
         {perm_cross_edge, perm_cross_pmx, perm_cross_order, perm_cross_cycle, perm_cross_position}) {
        // A run without limits comes first, to learn how many requests there are. The loop then
        // lets 0, 1, 2 and so on through before a refusal, so each request is once the one that
        // fails.
        dos::set_heap_budget({});
        ASSERT_TRUE(evolve_permutations(crossover));
        const std::size_t requests = dos::heap_in_use().requests;
        ASSERT_GT(requests, 15U);
        for (std::size_t grants = 0; grants < requests; ++grants) {
            dos::set_heap_budget({.grants = grants, .refusals = 1});
            ga_error = 0;
            EXPECT_FALSE(evolve_permutations(crossover)) << grants;
            EXPECT_EQ(ga_error, GA_ERR_NO_MEMORY) << grants;
            // Compared with the count from before all runs, so whatever a failed run had already
            // obtained must have been given back.
            EXPECT_EQ(dos::heap_in_use().blocks, blocks_before) << grants;
        }
    }
}

} // namespace
