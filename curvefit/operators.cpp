/*
 * Carries out one operator gene on a running value. fit_apply_operator looks the code up in the
 * active configuration's table, asks is_valid about the operands, and only then lets result_of
 * compute. The cases in result_of therefore rely on that check having been made, and y is written
 * only once it has passed.
 */
#include "curvefit/operators.h"

#include "curvefit/alert.h"
#include "curvefit/checked_math.h"
#include "platform/console.h"

#include <algorithm>
#include <cmath>

namespace {

double clamp(double value) { return std::clamp(value, -FIT_HUGE, FIT_HUGE); }

// A negative base keeps its sign, so that any exponent is allowed.
double signed_power(double y, double exponent) {
    // A tiny base goes back unchanged, so zero never meets a negative exponent.
    if (fit_is_tiny(y) || y == 1.0)
        return y;
    // With exponent 2, a base of -3 gives -9 and not 9.
    return y < 0.0 ? -fit_pow(-y, exponent) : fit_pow(y, exponent);
}

bool is_valid(fit_operator operation, double y, double operand) {
    switch (operation) {
    case FIT_OP_LN: return y > fit_active.logarithm_floor;
    case FIT_OP_SIN:
    case FIT_OP_COS: return fit_active.trigonometry && std::fabs(y) <= FIT_TRIG_BOUND;
    case FIT_OP_SQRT: return y >= 0.0;
    case FIT_OP_DIV: return !fit_is_tiny(operand);
    default: return true;
    }
}

double result_of(fit_operator operation, double y, double operand) {
    switch (operation) {
    case FIT_OP_ADD: return clamp(y + operand);
    case FIT_OP_MUL: return fit_is_tiny(y) || fit_is_tiny(operand) ? 0.0 : clamp(y * operand);
    case FIT_OP_LN: return fit_log(y);
    // The limit is tested first, so that fit_exp isn't called with an exponent beyond it.
    case FIT_OP_EXP: return y > FIT_EXP_LIMIT ? FIT_HUGE : fit_exp(y);
    // Unlike a division, an inverse isn't refused by is_valid, so a tiny y has to be caught here.
    case FIT_OP_INV: return fit_is_tiny(y) ? FIT_HUGE : 1.0 / y;
    case FIT_OP_POW: return signed_power(y, operand);
    case FIT_OP_SIN: return fit_sin(y);
    case FIT_OP_COS: return fit_cos(y);
    case FIT_OP_SQRT: return fit_sqrt(y);
    case FIT_OP_DIV: return fit_is_tiny(y) ? y : clamp(y / operand);
    case FIT_OP_SUB: return clamp(y - operand);
    case FIT_OP_NEG: return -y;
    // At the bound the value stays put, as a further step would leave the range.
    case FIT_OP_INC: return y < FIT_HUGE ? y + 1.0 : y;
    case FIT_OP_DEC: return y > -FIT_HUGE ? y - 1.0 : y;
    case FIT_OP_TWICE: return clamp(y + y);
    case FIT_OP_ID: break;
    }
    return y;
}

} // namespace

const fit_operator_entry* fit_find_operator(std::uint8_t code) {
    // The code is unsigned, so one comparison is enough: with 12 entries, code 11 is the last that
    // has one.
    return code < fit_active.operators.size() ? &fit_active.operators[code] : nullptr;
}

fit_validity fit_apply_operator(double& y, std::uint8_t code, double operand) {
    if (const fit_operator_entry* entry = fit_find_operator(code)) {
        if (!is_valid(entry->operation, y, operand))
            return fit_validity::invalid;
        y = result_of(entry->operation, y, operand);
    } else if (fit_active.formula_kind == fit_formula_kind::operator_chain) {
        fit_alert_wrong_operator();
    } else {
        con::print("\n\nWrong Operator Type !\n\n");
    }
    return fit_validity::valid;
}

void fit_alert_wrong_operator() { fit_alert("Wrong Operator Type !"); }
