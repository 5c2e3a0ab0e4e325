/*
 * Mutates a genome by drawing how many positions change, picking that many different ones and
 * handing each, with a partner, to an operator. The drivers differ in how they draw the partner,
 * and the adaptive one first lets the individual's own settings drift. The operators only reorder
 * genes, so a permutation stays one.
 */
#include "tspdemo/ga/mutation.h"

#include "platform/memory.h"
#include "tspdemo/ga/error.h"
#include "tspdemo/ga/permutation.h"
#include "tspdemo/ga/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Above 0, because adapt only multiplies and divides, and a value of 0 could never grow again.
constexpr double least_rate = 1e-6;
constexpr double greatest_rate = 0.1;
constexpr double least_distance = 1;

// Draws the second position of a mutation.
using partner_fn = int (*)(const ga_individual& individual, int position);

int length_of(const ga_individual& individual) { return std::ssize(perm_genes(individual)); }

// A binomial deviate, by inversion. It needs one draw, where asking each gene would need n.
int draw_mutation_count(int n, double rate) {
    const double draw = rnd_uniform();
    // The chance that more than `count` genes mutate. With n = 2 and a rate of 0.1 it falls to
    // 0.19 and then to 0.01, so a draw of 0.5 gives 0, one of 0.1 gives 1, and one of 0.005
    // outlasts the loop and gives 2.
    double chance_of_more = 1;
    for (int count = 0; count < n; ++count) {
        chance_of_more -= perm_binomial_probability(n, rate, count);
        if (draw >= chance_of_more)
            return count;
    }
    return n;
}

bool mutate_positions(perm_mutate_op op, ga_individual& individual, partner_fn draw_partner) {
    const int count = draw_mutation_count(length_of(individual), individual.mut_rate);
    if (count == 0)
        return true;
    // Whatever can fail comes before the first operator, so a failure leaves the genes whole.
    const dos::block<std::uint16_t> positions(count);
    if (!positions)
        return ga_fail(GA_ERR_NO_MEMORY);
    if (!rnd_distinct(positions.span(), length_of(individual)))
        return false;
    // Each operator works on the genes as the one before left them. A partner equal to the
    // position is skipped, since the operators need lo < hi.
    for (const int position : positions)
        if (const int partner = draw_partner(individual, position); partner != position)
            op(individual, std::min(position, partner), std::max(position, partner));
    return true;
}

// Needs at least 2 genes, or the loop would not end.
int any_other_position(const ga_individual& individual, int position) {
    for (;;)
        if (const int partner = rnd_below(length_of(individual)); partner != position)
            return partner;
}

int nearby_position(const ga_individual& individual, int position) {
    // A mut_dist of 3.7 is cut to 3, which gives a distance of 0, 1 or 2. Below 2 the distance is
    // 0, and no gene moves until mut_dist has grown.
    const int distance = rnd_below(static_cast<std::uint16_t>(individual.mut_dist));
    const int partner = rnd_coin() ? position + distance : position - distance;
    return std::clamp(partner, 0, length_of(individual) - 1);
}

// draw_drift casts 0, 1 and 2 to these, so their order and number matter.
enum class drift { shrink, stay, grow };

// Clamping stores the bound itself, so comparing for equality is sound here.
drift draw_drift(double value, double least, double greatest) {
    if (value == least)
        return rnd_coin() ? drift::grow : drift::stay;
    if (value == greatest)
        return rnd_coin() ? drift::shrink : drift::stay;
    return static_cast<drift>(rnd_below(3));
}

void adapt(double& value, double least, double greatest) {
    const double factor = 1 + rnd_uniform();
    switch (draw_drift(value, least, greatest)) {
    case drift::shrink: value /= factor; break;
    case drift::stay: break;
    case drift::grow: value *= factor; break;
    }
    // A rate of 0.08 that grows by 1.5 would be 0.12 and is stored as 0.1. From there, draw_drift
    // lets it only stay or shrink.
    value = std::clamp(value, least, greatest);
}

} // namespace

void perm_mutate_op_insert(ga_individual& individual, int lo, int hi) {
    const auto genes = perm_genes(individual).begin();
    // With lo = 1 and hi = 3, A B C D E becomes A D B C E.
    std::rotate(genes + lo, genes + hi, genes + hi + 1);
}

void perm_mutate_op_swap(ga_individual& individual, int lo, int hi) {
    const std::span<perm_gene> genes = perm_genes(individual);
    std::swap(genes[lo], genes[hi]);
}

void perm_mutate_op_invert(ga_individual& individual, int lo, int hi) {
    const auto genes = perm_genes(individual).begin();
    std::reverse(genes + lo, genes + hi + 1);
}

bool perm_mutate_fixed(perm_mutate_op op, ga_individual& individual) {
    if (length_of(individual) < 2) // there is no other position
        return true;
    return mutate_positions(op, individual, any_other_position);
}

bool perm_mutate_adaptive(perm_mutate_op op, ga_individual& individual) {
    adapt(individual.mut_rate, least_rate, greatest_rate);
    // With fewer than 2 genes, half the length is below least_distance, and std::clamp needs its
    // bounds in order.
    adapt(individual.mut_dist, least_distance, std::max(length_of(individual) / 2.0, least_distance));
    return mutate_positions(op, individual, nearby_position);
}

bool perm_mutate_fixed_insert(ga_individual& individual) {
    return perm_mutate_fixed(perm_mutate_op_insert, individual);
}

bool perm_mutate_fixed_swap(ga_individual& individual) {
    return perm_mutate_fixed(perm_mutate_op_swap, individual);
}

bool perm_mutate_fixed_invert(ga_individual& individual) {
    return perm_mutate_fixed(perm_mutate_op_invert, individual);
}

bool perm_mutate_adaptive_insert(ga_individual& individual) {
    return perm_mutate_adaptive(perm_mutate_op_insert, individual);
}

bool perm_mutate_adaptive_swap(ga_individual& individual) {
    return perm_mutate_adaptive(perm_mutate_op_swap, individual);
}

bool perm_mutate_adaptive_invert(ga_individual& individual) {
    return perm_mutate_adaptive(perm_mutate_op_invert, individual);
}

// In logarithms, because the factorials would overflow.
double perm_binomial_probability(int n, double p, int k) {
    const double q = 1 - p;
    const double log_odds = std::log(p / q);
    double exponent = n * std::log(q);
    // The terms (n + 1) / i - 1 multiply to the number of ways to choose k of n: for n = 4 and k =
    // 2, 4 times 1.5 is 6. Each log_odds turns one factor q into p.
    for (int i = 1; i <= k; ++i)
        exponent = exponent + std::log((n + 1.0) / i - 1) + log_odds;
    return std::exp(exponent);
}
