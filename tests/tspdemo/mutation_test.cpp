/*
 * Tests the permutation mutations in layers: the operators on a fixed genome, the binomial
 * formula, the two drivers that choose positions, and the six ready-made combinations. To watch a
 * driver alone, the tests pass it record_span as the operator, which logs the distances in a
 * global list and leaves the genes as they are. Rates are checked statistically, but from a fixed
 * seed, so the outcome is the same at each run.
 */
#include "platform/memory.h"
#include "tests/support/scripted_pc.h"
#include "tests/tspdemo/specimen.h"
#include "tspdemo/ga/engine.h"
#include "tspdemo/ga/mutation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace {

using testing::ElementsAre;

// A ready-made mutation with the driver and the operator it should be equal to.
struct mutation_kind {
    ga_mutate_fn mutate;
    bool (*driver)(perm_mutate_op, ga_individual&);
    perm_mutate_op op;
};

constexpr mutation_kind kinds[] = {
    {perm_mutate_fixed_insert, perm_mutate_fixed, perm_mutate_op_insert},
    {perm_mutate_fixed_swap, perm_mutate_fixed, perm_mutate_op_swap},
    {perm_mutate_fixed_invert, perm_mutate_fixed, perm_mutate_op_invert},
    {perm_mutate_adaptive_insert, perm_mutate_adaptive, perm_mutate_op_insert},
    {perm_mutate_adaptive_swap, perm_mutate_adaptive, perm_mutate_op_swap},
    {perm_mutate_adaptive_invert, perm_mutate_adaptive, perm_mutate_op_invert},
};

// Genes in ascending order with given strategy values. The adaptive driver changes these values in
// place, so a test that needs known ones makes a new mutant.
struct mutant : specimen {
    mutant(int length, double rate, double distance) : specimen(ascending(length)) {
        individual.mut_rate = rate;
        individual.mut_dist = distance;
    }
};

// hi - lo of each call of `record_span`.
std::vector<int> spans;

// The difference keeps its sign, so swapped or equal positions would show as a value that isn't
// positive.
void record_span(ga_individual& /*individual*/, int lo, int hi) { spans.push_back(hi - lo); }

struct mutation : testing::Test {
    scripted_pc machine;

    mutation() {
        // The list is global and would still hold the spans of an earlier test.
        spans.clear();
        rnd_ranmar_seed(11, 12);
    }
};

TEST_F(mutation, operators_act_between_two_positions) {
    // Positions 1 and 4 hold 7 and 4. Insertion moves the 4 to position 1 and shifts 7, 2, 9
    // right, swapping exchanges just the two, and inversion turns 7, 2, 9, 4 round.
    const std::pair<perm_mutate_op, gene_list> examples[] = {
        {perm_mutate_op_insert, {5, 4, 7, 2, 9, 8}},
        {perm_mutate_op_swap, {5, 4, 2, 9, 7, 8}},
        {perm_mutate_op_invert, {5, 4, 9, 2, 7, 8}},
    };
    for (const auto& [op, expected] : examples) {
        specimen subject({5, 7, 2, 9, 4, 8});
        op(subject.individual, 1, 4);
        EXPECT_EQ(subject.genes, expected);
    }
}

TEST_F(mutation, binomial_probabilities_are_right_also_for_long_genomes) {
    EXPECT_NEAR(perm_binomial_probability(25, 0.005, 0), std::pow(0.995, 25), 1e-14);
    // 10 * 0.2^2 * 0.8^3 = 10 * 0.04 * 0.512 = 0.2048.
    EXPECT_NEAR(perm_binomial_probability(5, 0.2, 2), 0.2048, 1e-14);
    EXPECT_NEAR(perm_binomial_probability(4, 0.5, 4), 0.0625, 1e-14);
    // Here 0.5^2000 is too small for a double and the binomial coefficient too large, so
    // multiplying them directly would fail. The tolerance is wider because the expected value is
    // rounded to six places.
    EXPECT_NEAR(perm_binomial_probability(2000, 0.5, 1000), 0.017839, 1e-6);
}

TEST_F(mutation, each_of_the_six_is_its_driver_with_its_operator_and_keeps_permutations_whole) {
    for (const mutation_kind& kind : kinds)
        for (const int length : {1, 2, 3, 4, 7, 25, 100})
            for (int seed = 0; seed < 30; ++seed) {
                mutant subject(length, 0.4, 9);
                mutant twin(length, 0.4, 9);
                // The same seed before both calls gives them the same draws, so equal genes are
                // expected in spite of the chance involved. Length 1 covers a genome that has no
                // second position.
                rnd_ranmar_seed(seed, length);
                ASSERT_TRUE(kind.mutate(subject.individual));
                rnd_ranmar_seed(seed, length);
                ASSERT_TRUE(kind.driver(kind.op, twin.individual));
                ASSERT_EQ(subject.genes, twin.genes);
                ASSERT_TRUE(is_permutation(subject.genes));
            }
}

TEST_F(mutation, the_fixed_driver_pairs_positions_at_its_rate_with_any_other) {
    constexpr int rounds = 5000;
    mutant subject(6, 0.3, 1);
    for (int round = 0; round < rounds; ++round)
        perm_mutate_fixed(record_span, subject.individual);
    // There are 6 * 5000 = 30000 chances to mutate, for which the tolerance is almost four
    // standard deviations.
    EXPECT_NEAR(spans.size() / (6.0 * rounds), 0.3, 0.01);
    // Six positions allow the distances 1 to 5. The absence of 0 shows that no position is paired
    // with itself.
    EXPECT_THAT(std::set(spans.begin(), spans.end()), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(subject.individual.mut_rate, 0.3);
}

TEST_F(mutation, the_adaptive_driver_keeps_within_its_bounds_and_reaches_them) {
    // One subject goes through all rounds, so its rate and distance wander from call to call and
    // have time to reach both ends.
    mutant subject(25, 0.005, 5);
    std::set<double> rates;
    std::set<double> distances;
    for (int round = 0; round < 20000; ++round) {
        spans.clear();
        perm_mutate_adaptive(record_span, subject.individual);
        // The distance is read after the call, so the new value must already govern the spans.
        // Below a distance of 2 no span can pass, so there must be none.
        for (const int span : spans)
            ASSERT_TRUE(span > 0 && span < std::trunc(subject.individual.mut_dist)) << span;
        rates.insert(subject.individual.mut_rate);
        distances.insert(subject.individual.mut_dist);
    }
    // The sets are sorted, so their ends are the extremes. The comparison is exact because the
    // values must stop on the bounds themselves. The upper distance is half the length of 25.
    EXPECT_EQ(*rates.begin(), 1e-6);
    EXPECT_EQ(*rates.rbegin(), 0.1);
    EXPECT_EQ(*distances.begin(), 1);
    EXPECT_EQ(*distances.rbegin(), 12.5);
}

TEST_F(mutation, a_rate_moves_half_the_time_on_a_bound_and_two_times_in_three_between_them) {
    constexpr int rounds = 4000;
    // The shares fit an even choice between staying, rising and falling, with one of the three
    // ruled out on a bound.
    for (const auto& [rate, share] : {std::pair(1e-6, 0.5), {0.1, 0.5}, {0.01, 2.0 / 3}}) {
        double moves = 0;
        for (int round = 0; round < rounds; ++round) {
            // Made anew each round, since the call may move the rate away from the one under test.
            mutant subject(8, rate, 2);
            perm_mutate_adaptive(record_span, subject.individual);
            moves += subject.individual.mut_rate != rate;
        }
        EXPECT_NEAR(moves / rounds, share, 0.03) << rate;
    }
}

TEST_F(mutation, want_of_memory_leaves_the_genes_alone) {
    // One granted request isn't enough either, so the genes must still be untouched after the
    // first has succeeded.
    for (const std::size_t grants : {0, 1}) {
        // With 50 genes at a rate of 0.9, a run that went ahead would almost surely change
        // something.
        mutant subject(50, 0.9, 1);
        dos::set_heap_budget({.grants = grants});
        ga_error = 0;
        EXPECT_FALSE(perm_mutate_fixed_swap(subject.individual));
        EXPECT_EQ(ga_error, GA_ERR_NO_MEMORY);
        EXPECT_EQ(subject.genes, ascending(50));
    }
}

} // namespace
