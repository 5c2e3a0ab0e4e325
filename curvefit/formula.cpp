#include "curvefit/formula.h"

#include "curvefit/checked_math.h"
#include "curvefit/genes.h"
#include "curvefit/operators.h"
#include "curvefit/random.h"

#include <array>
#include <cmath>

namespace {

constexpr std::uint8_t chain_identity_code = 10;

// A run of powerfit needs 33 million powers, but only these differ: one for each evaluation point and
// each value of a beta gene.
std::array<fit_gene_table, fit_max_eval_points> powers_at_point;

// Null if x is no evaluation point, as in a chart.
const fit_gene_table* known_powers(double x) {
    if (x >= 1 && x <= FIT_EVAL_POINTS && x == std::trunc(x))
        return &powers_at_point[static_cast<int>(x) - 1];
    return nullptr;
}

double evaluate_pairs(fit_individual& individual, double x) {
    double y = x;
    for (int pair = 0; pair < FIT_FORMULA_TERMS; ++pair) {
        std::uint8_t& code = individual.genes[fit_operator_position(pair)];
        const double operand = fit_operand_of(individual, pair);
        // This ends, because some operators are valid for any y.
        while (fit_apply_operator(y, code, operand) == fit_validity::invalid)
            code = fit_random_below(FIT_OPERATOR_CODES);
    }
    return y;
}

double evaluate_chain(fit_individual& individual, double x) {
    double y = x;
    for (std::uint8_t& code : std::span(individual.genes).first(FIT_FORMULA_TERMS))
        if (fit_apply_operator(y, code) == fit_validity::invalid)
            code = chain_identity_code;
    return y;
}

// The angles are too small for any math error, so the sines need no check.
double evaluate_sine_series(const fit_individual& individual, double x) {
    double y = fit_decode_term(individual, fit_constant_term).alpha;
    y += fit_decode_term(individual, fit_linear_term).alpha * x;
    for (int i = fit_linear_term + 1; i < FIT_FORMULA_TERMS; ++i) {
        const fit_term term = fit_decode_term(individual, i);
        y += std::sin(term.beta * x + term.delta) * term.alpha;
    }
    return y;
}

double evaluate_power_series(const fit_individual& individual, double x) {
    const fit_gene_table* known = known_powers(x);
    double y = 0.0;
    for (int i = 0; i < FIT_FORMULA_TERMS; ++i) {
        const fit_term term = fit_decode_term(individual, i);
        y += (known ? (*known)[term.beta_gene] : fit_pow(x, term.beta)) * term.alpha;
    }
    return y;
}

} // namespace

void fit_prepare_formulas() {
    for (int gene = 0; gene < fit_gene_values; ++gene) {
        fit_alphas[gene] = fit_decode_number(gene, fit_active.alpha);
        fit_betas[gene] = fit_decode_number(gene, fit_active.beta);
        fit_deltas[gene] = fit_decode_number(gene, fit_active.delta);
        if (fit_active.formula_kind == fit_formula_kind::power_series)
            for (int x = 1; x <= FIT_EVAL_POINTS; ++x)
                powers_at_point[x - 1][gene] = fit_pow(x, fit_betas[gene]);
    }
}

double fit_evaluate_formula(fit_individual& individual, double x) {
    switch (fit_active.formula_kind) {
    case fit_formula_kind::sine_series: return evaluate_sine_series(individual, x);
    case fit_formula_kind::power_series: return evaluate_power_series(individual, x);
    case fit_formula_kind::operator_chain: return evaluate_chain(individual, x);
    default: return evaluate_pairs(individual, x);
    }
}
