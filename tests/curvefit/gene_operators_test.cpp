/*
 * Checks crossover and mutation by what they do to individuals with uniform genes, where each
 * exchanged gene or set bit shows. Crossover is tied to chosen draws by a searched seed, while
 * mutation is measured over many trials.
 */
#include "curvefit/gene_operators.h"
#include "tests/curvefit/fitter_setup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(fit_crossover, exchanges_the_genes_between_two_positions) {
    // In exprfit the draws name genes and both ends are exchanged, so 3 and 3 move one gene. In
    // chainfit they are the 16 cuts around 15 genes, so 3 and 3 move none, and 4 and 2 move genes
    // 2 and 3. The draws may come in either order.
    const struct {
        const fit_config& config;
        int positions, first_draw, second_draw;
        std::string_view exchanged;
    } cases[] = {
        {exprfit_config, 8, 3, 3, "...x...."},           {exprfit_config, 8, 2, 1, ".xx....."},
        {chainfit_config, 16, 3, 3, "..............."},  {chainfit_config, 16, 4, 2, "..xx..........."},
        {chainfit_config, 16, 0, 15, "xxxxxxxxxxxxxxx"},
    };
    for (const auto& example : cases) {
        const fitter_setup setup(example.config);
        dos::srand(seed_where([&example] {
            return dos::rand_below(example.positions) == example.first_draw &&
                   dos::rand_below(example.positions) == example.second_draw;
        }));
        fit_individual a = with_genes({}, '.');
        fit_individual b = with_genes({}, 'x');
        fit_cross_gene_range(a, b);
        EXPECT_EQ(std::string(a.genes.begin(), a.genes.begin() + FIT_GENE_BYTES), example.exchanged);
        // What one has gained the other must have lost.
        EXPECT_EQ(std::ranges::count(b.genes, '.'), std::ranges::count(a.genes, 'x'));
    }
}

TEST(fit_mutation, touches_high_bits_more_often_than_low_ones) {
    const fitter_setup setup(sinefit_config);
    constexpr int trials = 2000;
    std::array<double, 8> share_set = {};
    for (int trial = 0; trial < trials; ++trial) {
        fit_individual individual;
        fit_mutate_genes(individual, 0.2);
        for (const std::uint8_t gene : individual.genes)
            for (int bit = 0; bit < 8; ++bit)
                share_set[bit] += (gene >> bit & 1) / (trials * 30.0);
    }
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_NEAR(share_set[bit], 0.2 * (bit + 1) / 4 / 2, 0.005) << "bit " << bit;
}

} // namespace
