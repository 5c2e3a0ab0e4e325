/*
 * Computes a formula's value at one x by passing y, which starts as x, through the operators in
 * gene order, or by handing the individual to the series code.
 */
#include "curvefit/formula.h"

#include "curvefit/genes.h"
#include "curvefit/operators.h"
#include "curvefit/random.h"
#include "curvefit/series.h"

namespace {

double evaluate_pairs(fit_individual& individual, double x) {
    double y = x;
    for (int pair = 0; pair < FIT_FORMULA_TERMS; ++pair) {
        // A reference, so that a replacement code lands in the gene itself. The operand belongs to
        // the pair and stays the same for each code tried.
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
    // Here an invalid operator becomes the identity instead of a random one, so the chain draws no
    // random numbers.
    for (std::uint8_t& code : std::span(individual.genes).first(FIT_FORMULA_TERMS))
        if (fit_apply_operator(y, code) == fit_validity::invalid)
            code = fit_chain_identity_code;
    return y;
}

} // namespace

double fit_evaluate_formula(fit_individual& individual, double x) {
    switch (fit_active.formula_kind) {
    case fit_formula_kind::sine_series: return fit_evaluate_sine_series(individual, x);
    case fit_formula_kind::power_series: return fit_evaluate_power_series(individual, x);
    case fit_formula_kind::operator_chain: return evaluate_chain(individual, x);
    // Nested formulas and operator lists differ in their wording only; both are computed as pairs.
    default: return evaluate_pairs(individual, x);
    }
}
