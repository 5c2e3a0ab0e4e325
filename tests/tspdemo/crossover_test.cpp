/*
 * Tests the five permutation crossovers of the genetic algorithm. Four have examples worked by
 * hand, for which foretell first brings the global random generator into a state that yields the
 * wanted cuts. Edge recombination is compared with a plain second implementation that must use the
 * same draws in the same order. The last two tests take all five through random parents and
 * through failures.
 */
#include "platform/memory.h"
#include "tests/support/scripted_pc.h"
#include "tests/tspdemo/specimen.h"
#include "tspdemo/ga/crossover.h"
#include "tspdemo/ga/engine.h"

#include <gtest/gtest.h>

namespace {

// The tests of common rules loop over this list, so an operator missing here escapes them.
constexpr ga_crossover_fn crossovers[] = {perm_cross_edge, perm_cross_pmx, perm_cross_order, perm_cross_cycle,
                                          perm_cross_position};

// The child starts with zeros in the parents' length. The parents are temporaries, which live
// until the call is over.
gene_list child_of(ga_crossover_fn cross, const gene_list& first, const gene_list& second) {
    specimen child(gene_list(first.size()));
    EXPECT_TRUE(cross(specimen(first).individual, specimen(second).individual, child.individual));
    return child.genes;
}

// Seeds the generator so that rnd_below(bound) gives these values next.
void foretell(int bound, const std::vector<int>& draws) {
    // Tries seeds until one fits. Two draws below 8 fit about one seed in 64, and eight draws
    // below 2 about one in 256.
    for (int seed = 0; seed <= 31328; ++seed) {
        rnd_ranmar_seed(seed, 0);
        // The trial uses up draws, so the generator is seeded again before it is handed to the
        // test.
        if (std::ranges::all_of(draws, [&](int draw) { return rnd_below(bound) == draw; }))
            return rnd_ranmar_seed(seed, 0);
    }
    FAIL() << "no seed gives these draws";
}

const gene_list mother = {1, 2, 3, 4, 5, 6, 7, 0};
const gene_list father = {3, 7, 5, 1, 6, 0, 2, 4};

TEST(crossover, partially_mapped_follows_the_chain_of_displaced_genes) {
    // The higher cut comes first, yet the segment is still positions 3 to 5, filled from the
    // father.
    foretell(8, {5, 3});
    // In the segment 1, 6 and 0 displace 4, 5 and 6. So 1 becomes 4, and 0 becomes 6 and then 5.
    EXPECT_EQ(child_of(perm_cross_pmx, mother, father), (gene_list{4, 2, 3, 1, 6, 0, 7, 5}));
}

TEST(crossover, order_puts_the_segment_first_and_reads_on_from_its_start) {
    foretell(8, {3, 3, 5}); // the second cut is drawn again
    // The father's segment 1, 6, 0 leads. The mother read from position 3 is 4, 5, 6, 7, 0, 1, 2,
    // 3, and without the segment's genes 4, 5, 7, 2, 3 remain.
    EXPECT_EQ(child_of(perm_cross_order, mother, father), (gene_list{1, 6, 0, 4, 5, 7, 2, 3}));
}

TEST(crossover, cycle_takes_one_cycle_from_the_first_parent) {
    // At position 6 the mother has 7 and the father 2. The mother's 2 is at position 1, where the
    // father has 7, which closes the cycle. So positions 1 and 6 come from the mother and the rest
    // from the father.
    foretell(8, {6});
    EXPECT_EQ(child_of(perm_cross_cycle, mother, father), (gene_list{3, 2, 5, 1, 6, 0, 7, 4}));
    // The other cycle covers positions 4, 5, 7, 3, 0 and 2, so now just positions 1 and 6 are the
    // father's.
    foretell(8, {4});
    EXPECT_EQ(child_of(perm_cross_cycle, mother, father), (gene_list{1, 7, 3, 4, 5, 6, 2, 0}));
}

TEST(crossover, position_based_fills_the_gaps_in_the_second_parents_order) {
    // A draw of 1 keeps the mother's gene: 2, 3 and 6 at positions 1, 2 and 5. The father without
    // these reads 7, 5, 1, 0, 4 and fills the gaps from the left.
    foretell(2, {0, 1, 1, 0, 0, 1, 0, 0});
    EXPECT_EQ(child_of(perm_cross_position, mother, father), (gene_list{7, 2, 3, 5, 1, 6, 0, 4}));
}

// Edge recombination the slow and plain way, searching all lists and the whole child.
gene_list plain_edge_recombination(const gene_list& first, const gene_list& second) {
    const std::size_t n = first.size();
    // For each city, the cities next to it in either tour, with the tours taken as rings. An edge
    // in both parents is entered once. The order of entry matters, because a draw later picks by
    // index.
    std::vector<gene_list> neighbours(n);
    for (const gene_list& tour : {first, second})
        for (std::size_t i = 0; i < n; ++i)
            for (const auto& [from, to] : {std::pair(i, (i + 1) % n), {(i + 1) % n, i}})
                if (std::ranges::count(neighbours[tour[from]], tour[to]) == 0)
                    neighbours[tour[from]].push_back(tour[to]);

    gene_list child = {rnd_below(2) == 0 ? first[0] : second[0]};
    while (child.size() < n) {
        const perm_gene here = child.back();
        gene_list candidates;
        for (const perm_gene city : neighbours[here]) {
            // A shorter list discards the candidates so far, and an equal one joins them. The
            // current city is still in the list of each neighbour, which lengthens all of them by
            // one and so doesn't affect the comparison.
            if (!candidates.empty() && neighbours[city].size() < neighbours[candidates[0]].size())
                candidates.clear();
            if (candidates.empty() || neighbours[city].size() == neighbours[candidates[0]].size())
                candidates.push_back(city);
        }
        // At a dead end the current city stands in. It is already in the child, so the loop below
        // draws until it meets an unvisited city.
        perm_gene next = candidates.empty() ? here : candidates[rnd_below(candidates.size())];
        while (std::ranges::count(child, next) > 0)
            next = rnd_below(n);
        // Once a city is left, it vanishes from all lists, so candidates are always unvisited.
        for (gene_list& list : neighbours)
            std::erase(list, here);
        child.push_back(next);
    }
    return child;
}

TEST(crossover, edge_recombination_makes_the_draws_and_the_child_of_the_plain_method) {
    for (const int length : {1, 2, 3, 4, 5, 9, 25, 150})
        for (int seed = 0; seed < 40; ++seed) {
            rnd_ranmar_seed(seed, length);
            const gene_list first = shuffled(length);
            // Seed 0 pairs a tour with itself, where all edges are shared.
            const gene_list second = seed == 0 ? first : shuffled(length);
            rnd_ranmar_seed(seed, 0);
            const gene_list expected = plain_edge_recombination(first, second);
            // The draw after the work shows where the generator stands. If it matches below, the
            // operator made as many draws as the plain method.
            const double next_draw = rnd_uniform();
            rnd_ranmar_seed(seed, 0);
            ASSERT_EQ(child_of(perm_cross_edge, first, second), expected);
            ASSERT_EQ(rnd_uniform(), next_draw);
        }
}

TEST(crossover, all_keep_permutations_whole) {
    rnd_ranmar_seed(8, 9);
    for (const ga_crossover_fn cross : crossovers)
        for (int length = 1; length <= 40; ++length)
            for (int round = 0; round < 25; ++round)
                ASSERT_TRUE(is_permutation(child_of(cross, shuffled(length), shuffled(length))));
}

void expect_failure(ga_crossover_fn cross, int first_length, int second_length, int reason) {
    // The nines are no valid genes for length 3, so any write to the child would most likely show.
    // Clearing ga_error ties the reason to this call.
    specimen child({9, 9, 9});
    ga_error = 0;
    EXPECT_FALSE(cross(specimen(ascending(first_length)).individual,
                       specimen(ascending(second_length)).individual, child.individual));
    EXPECT_EQ(ga_error, reason);
    EXPECT_EQ(child.genes, (gene_list{9, 9, 9}));
}

TEST(crossover, a_failure_gives_its_reason_and_leaves_the_child_alone) {
    const scripted_pc machine;
    // No memory is granted from here on. Mismatched lengths must still be reported as such, so
    // they have to be checked before memory is asked for.
    dos::set_heap_budget({.grants = 0});
    for (const ga_crossover_fn cross : crossovers) {
        // Each pair breaks a different match with the child's length of 3: the first parent, the
        // second, or both parents alike.
        for (const auto& [first, second] : {std::pair(4, 3), {3, 4}, {2, 2}})
            expect_failure(cross, first, second, GA_ERR_LENGTH_MISMATCH);
        if (cross != perm_cross_pmx) // which needs no memory
            expect_failure(cross, 3, 3, GA_ERR_NO_MEMORY);
    }
}

} // namespace
