#include "curvefit/series.h"

#include "curvefit/checked_math.h"
#include "curvefit/genes.h"

#include <array>
#include <cmath>
#include <optional>

// A run asks for some 30 million sines or powers, but for the same ones again and again. Those at the
// evaluation points are therefore looked up, which gives the same result to the bit.

namespace {

struct term_genes {
    std::uint8_t alpha, beta, delta;
};

using value_by_gene = std::array<double, fit_gene_values>;
using value_by_point = std::array<double, fit_max_eval_points>;

value_by_gene alphas, betas, deltas;

std::array<value_by_point, fit_gene_values> powers_by_beta;

// There are too many pairs of beta and delta for a full table. Children inherit most of theirs, so it is
// enough to remember the recent ones.
struct remembered_sines {
    std::optional<int> key;
    value_by_point values;
};

constexpr int sine_slots = 2039; // a prime, so that similar genes get different slots
std::array<remembered_sines, sine_slots> recent_sines;

term_genes genes_of(const fit_individual& individual, int term) {
    const auto genes = std::span(individual.genes).subspan(term * sizeof(term_genes));
    return {genes[0], genes[1], genes[2]};
}

// The place of x in a value_by_point. A chart also asks for values between the points.
std::optional<int> point_index(double x) {
    if (x >= 1 && x <= FIT_EVAL_POINTS && x == static_cast<int>(x))
        return static_cast<int>(x) - 1;
    return std::nullopt;
}

double sine_at(term_genes genes, double x) { return fit_sin(betas[genes.beta] * x + deltas[genes.delta]); }

const value_by_point& sines_at_points(term_genes genes) {
    const int key = genes.beta * fit_gene_values + genes.delta;
    remembered_sines& slot = recent_sines[key % sine_slots];
    if (slot.key != key) {
        slot.key = key;
        for (int x = 1; x <= FIT_EVAL_POINTS; ++x)
            slot.values[x - 1] = sine_at(genes, x);
    }
    return slot.values;
}

} // namespace

void fit_prepare_series() {
    recent_sines.fill({});
    for (int gene = 0; gene < fit_gene_values; ++gene) {
        alphas[gene] = fit_decode_number(gene, fit_active.alpha);
        betas[gene] = fit_decode_number(gene, fit_active.beta);
        deltas[gene] = fit_decode_number(gene, fit_active.delta);
        for (int x = 1; x <= FIT_EVAL_POINTS; ++x)
            powers_by_beta[gene][x - 1] = fit_pow(x, betas[gene]);
    }
}

fit_term fit_decode_term(const fit_individual& individual, int term) {
    const term_genes genes = genes_of(individual, term);
    return {alphas[genes.alpha], betas[genes.beta], deltas[genes.delta]};
}

double fit_evaluate_sine_series(const fit_individual& individual, double x) {
    const std::optional<int> point = point_index(x);
    double y = fit_decode_term(individual, fit_constant_term).alpha;
    y += fit_decode_term(individual, fit_linear_term).alpha * x;
    for (int term = fit_linear_term + 1; term < FIT_FORMULA_TERMS; ++term) {
        const term_genes genes = genes_of(individual, term);
        y += (point ? sines_at_points(genes)[*point] : sine_at(genes, x)) * alphas[genes.alpha];
    }
    return y;
}

double fit_evaluate_power_series(const fit_individual& individual, double x) {
    const std::optional<int> point = point_index(x);
    double y = 0.0;
    for (int term = 0; term < FIT_FORMULA_TERMS; ++term) {
        const term_genes genes = genes_of(individual, term);
        y += (point ? powers_by_beta[genes.beta][*point] : fit_pow(x, betas[genes.beta])) *
             alphas[genes.alpha];
    }
    return y;
}
