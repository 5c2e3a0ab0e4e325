// What the gene bytes of an individual stand for.
#pragma once

#include "curvefit/population.h"

#include <cmath>
#include <cstdint>

constexpr int fit_gene_values = 256;

// Whether the gene at a position is an operator code. All others are numbers.
inline bool fit_is_operator_gene(int position) {
    if (fit_active.operators.empty())
        return false;
    return fit_active.formula_kind == fit_formula_kind::operator_chain || position % 2 == 0;
}

// The 256 values of a number gene are spread evenly over its range.
inline double fit_decode_number(std::uint8_t gene, fit_range range) {
    return gene * (range.high - range.low) / (fit_gene_values - 1) + range.low;
}

inline double fit_decode_operand(std::uint8_t gene) {
    const double operand = fit_decode_number(gene, fit_active.operand);
    return fit_active.whole_operands ? std::trunc(operand) : operand;
}

// A pair is an operator gene and the operand gene after it.
constexpr int fit_operator_position(int pair) { return 2 * pair; }

inline double fit_operand_of(const fit_individual& individual, int pair) {
    return fit_decode_operand(individual.genes[fit_operator_position(pair) + 1]);
}
