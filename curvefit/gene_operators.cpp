/*
 * Creates, crosses and mutates gene bytes. Operator genes and number genes are treated
 * differently: an operator code is replaced as a whole by a new draw, because flipping its bits
 * could give a code outside the range, while number genes change bit by bit. Breeding copies both
 * parents, may swap a range between the copies, and then mutates each.
 */
#include "curvefit/gene_operators.h"

#include "curvefit/genes.h"
#include "curvefit/random.h"

#include <algorithm>

namespace {

constexpr int bits_per_gene = 8;

void mutate_bits(std::uint8_t& gene, double probability) {
    for (int bit = 0; bit < bits_per_gene; ++bit) {
        // The divisor makes high bits change more often. With a probability of 0.04, bit 0 is
        // drawn anew in about 1% of cases, bit 3 in 4% and bit 7 in 8%.
        const double rarity = 4.0 / (bit + 1);
        if (dos::rand() * rarity / dos::rand_max >= probability)
            continue;
        // The new bit is drawn regardless of the old one, so half of these draws change nothing.
        if (fit_random_unit() < 0.5)
            fit_set_gene_bit(gene, bit);
        else
            fit_clear_gene_bit(gene, bit);
    }
}

} // namespace

void fit_randomise_genes(fit_individual& individual) {
    for (int i = 0; i < FIT_GENE_BYTES; ++i)
        individual.genes[i] =
            fit_is_operator_gene(i) ? fit_random_below(FIT_OPERATOR_CODES) : dos::rand() % fit_gene_values;
}

void fit_cross_gene_range(fit_individual& a, fit_individual& b) {
    const bool cuts = fit_active.crossover_positions == fit_crossover_positions::cuts;
    // Cuts lie between bytes, ends included, so there is one more of them than bytes.
    const int positions = cuts ? FIT_GENE_BYTES + 1 : FIT_GENE_BYTES;
    const int one = fit_random_below(positions);
    const int other = fit_random_below(positions);
    const int begin = std::min(one, other);
    // Positions 4 and 9 swap bytes 4 to 8 if they are cuts, and bytes 4 to 9 if they are bytes.
    // Two equal cuts swap nothing, two equal bytes still swap one.
    const int end = std::max(one, other) + (cuts ? 0 : 1);
    std::swap_ranges(a.genes.begin() + begin, a.genes.begin() + end, b.genes.begin() + begin);
}

void fit_set_gene_bit(std::uint8_t& gene, int bit) { gene |= 1 << bit; }

void fit_clear_gene_bit(std::uint8_t& gene, int bit) { gene &= ~(1 << bit); }

void fit_mutate_genes(fit_individual& individual, double probability) {
    for (int i = 0; i < FIT_GENE_BYTES; ++i) {
        if (!fit_is_operator_gene(i))
            mutate_bits(individual.genes[i], probability);
        else if (fit_random_unit() < probability)
            individual.genes[i] = fit_random_below(FIT_OPERATOR_CODES);
    }
}

void fit_breed_pair(const fit_individual& parent1, const fit_individual& parent2, fit_individual& child1,
                    fit_individual& child2, double crossover_prob, double mutation_prob) {
    child1 = parent1;
    child2 = parent2;
    if (fit_random_unit() < crossover_prob)
        fit_cross_gene_range(child1, child2);
    fit_mutate_genes(child1, mutation_prob);
    fit_mutate_genes(child2, mutation_prob);
}
