/*
 * Five sets of constants, each describing one curve fitter: the shape of its formula, the ranges
 * its gene bytes decode to, the target it is measured against, and how it breeds and displays. The
 * operator tables and target lists come first, because the configurations refer to them. The
 * header has to be included here, since its extern declarations give the constexpr objects the
 * external linkage they would otherwise lack.
 */
#include "curvefit/configurations.h"

#include "curvefit/config_check.h"

namespace {

// clang-format off
constexpr fit_operator_entry exprfit_operators[] = {
    {FIT_OP_ADD,  "(%s+%lf)"},
    {FIT_OP_MUL,  "(%s*%lf)"},
    {FIT_OP_LN,   "ln(%s)"},
    {FIT_OP_EXP,  "exp(%s)"},
    {FIT_OP_INV,  "(1/%s)"},
    {FIT_OP_POW,  "(%s^%lf)"},
    {FIT_OP_ID,   "(%s)"},
    {FIT_OP_SIN,  "sin(%s)"},
    {FIT_OP_COS,  "cos(%s)"},
    {FIT_OP_SQRT, "√%s"},
    {FIT_OP_DIV,  "(%s/%lf)"},
    {FIT_OP_SUB,  "(%s-%lf)"},
    {FIT_OP_NEG,  "-%s"},
};

// Each wording ends in a comma because the steps of an operator list are joined without a
// separator: ADD with operand 3, then LN, reads "x+3.000000,ln(x),".
constexpr fit_operator_entry sigmafit_operators[] = {
    {FIT_OP_INV,  "1/x,"},
    {FIT_OP_ADD,  "x+%lf,"},
    {FIT_OP_MUL,  "x*%lf,"},
    {FIT_OP_EXP,  "exp(x),"},
    {FIT_OP_SIN,  "sin(x),"},
    {FIT_OP_COS,  "cos(x),"},
    {FIT_OP_SQRT, "√x,"},
    {FIT_OP_LN,   "ln(x),"},
    {FIT_OP_NEG,  "-x,"},
    {FIT_OP_POW,  "x^%lf,"},
    {FIT_OP_SUB,  "x-%lf,"},
    {FIT_OP_DIV,  "x/%lf,"},
    {FIT_OP_ID,   "x,"},
};

// No wording has a %lf, since a chain's genes are all operator codes and bring no operand.
constexpr fit_operator_entry chainfit_operators[] = {
    {FIT_OP_INV,   "1/x, "},
    {FIT_OP_INC,   "x + 1, "},
    {FIT_OP_DEC,   "x - 1, "},
    {FIT_OP_TWICE, "x + x, "},
    {FIT_OP_EXP,   "exp(x), "},
    {FIT_OP_SIN,   "sin(x), "},
    {FIT_OP_COS,   "cos(x), "},
    {FIT_OP_SQRT,  "√x, "},
    {FIT_OP_LN,    "ln(x), "},
    {FIT_OP_NEG,   "-x, "},
    {FIT_OP_ID,    "x, "},
};

// One value for each of the nine evaluation points of exprfit_config, so the list and eval_points
// must change together.
constexpr double exprfit_targets[] = {0.997, 0.99, 0.98, 0.965, 0.945, 0.92, 0.87, 0.785, 0.6};

// These stand in where a line of the point file has no number.
constexpr double sinefit_targets[] = {
    34.5, 31.7, 26.5, 30.2, 26.0, 35.0, 37.7, 44.5, 43.5,  49.5,
    49.0, 52.2, 51.0, -7.5,  0.0, 10.0, 43.2, 45.5, 57.0,  51.5,
    54.1, 61.0, 55.5, 59.3, 59.0, 51.5, 50.0, 49.5, 47.0,  42.0,
    44.5, 44.0, 46.0, 41.0, 35.5, 28.5, 19.0, 14.5, 15.8,  25.0,
    18.5, 16.5, 10.5,  8.7,  7.0,  3.0,  2.5, -1.0, -6.0, -11.0,
};
// clang-format on

} // namespace

// Four pairs of an operator byte and an operand byte fill the eight gene bytes. New codes are
// drawn below 7, although the table words thirteen operators. Operand bytes 0 and 255 decode to
// -30 and 30, in steps of 60 / 255, about 0.24.
constexpr fit_config exprfit_config = {
    .formula_kind = fit_formula_kind::operator_formula,
    .gene_bytes = 8,
    .formula_terms = 4,
    .operators = exprfit_operators,
    .operator_codes = 7,
    .trigonometry = true,
    .operand = {-30.0, 30.0},

    .eval_points = 9,
    .target_source = fit_target_source::built_in,
    .built_in_targets = exprfit_targets,
    .error_measure = fit_error_measure::squared,

    .population_size = 500,
    .mutation_prob = 0.1,
    .elite_count = 4,
    .mutates_elites = true,

    .history_length = 160,
    .waits_at_end = true,
};

// Without an operator table, every gene byte is a number; thirty bytes make three for each of the
// ten terms. With grid_step 10 and 41 points, the chart's grid lines stand at x = 1, 11, 21, 31
// and 41.
constexpr fit_config sinefit_config = {
    .formula_kind = fit_formula_kind::sine_series,
    .gene_bytes = 30,
    .formula_terms = 10,
    .alpha = {-10.0, 10.0},
    .beta = {0.0, 2.0},
    .delta = {-5.0, 5.0},

    .eval_points = 41,
    .target_source = fit_target_source::typed_file,
    .built_in_targets = sinefit_targets,
    .point_lines = 300,
    .error_measure = fit_error_measure::squared,

    .population_size = 100,
    .mutation_prob = 0.04,
    .elite_count = 10,

    .history_length = 800,
    .keeps_log = true,
    .grid_step = 10,
    .point_window_top = 18,
    .waits_at_end = true,
};

// Negative exponents can't divide by zero here, since x starts at 1. At x = 41 a single term can
// reach 10 * 41^5, about 1.2e9.
constexpr fit_config powerfit_config = {
    .formula_kind = fit_formula_kind::power_series,
    .gene_bytes = 30,
    .formula_terms = 10,
    .alpha = {-10.0, 10.0},
    .beta = {-5.0, 5.0},
    .delta = {-5.0, 5.0},

    .eval_points = 41,
    .target_source = fit_target_source::fixed_file,
    .point_file = "kn13146.xyd",
    .point_lines = 41,
    .error_measure = fit_error_measure::squared,

    .population_size = 100,
    .mutation_prob = 0.04,
    .elite_count = 10,

    .history_length = 800,
    .keeps_log = true,
    .grid_step = 10,
    .point_window_top = 12,
    .waits_at_end = true,
};

// Whole operands are cut off, not rounded: bytes 0 to 25 give 0, byte 26 gives 1 (26 * 10 / 255 =
// 1.02), and only byte 255 gives 10.
constexpr fit_config sigmafit_config = {
    .formula_kind = fit_formula_kind::operator_list,
    .gene_bytes = 20,
    .formula_terms = 10,
    .operators = sigmafit_operators,
    .operator_codes = 13,
    .operand = {0.0, 10.0},
    .whole_operands = true,

    .eval_points = 15,
    .target_source = fit_target_source::logistic_curve,
    .logistic_midpoint = 7.0,
    .error_measure = fit_error_measure::absolute,

    .population_size = 100,
    .mutation_prob = 0.04,
    .elite_count = 10,
    .mutates_elites = true,

    .history_length = 800,
    .keeps_log = true,
};

// One byte is one operator, so gene_bytes equals formula_terms. Neither a history nor a best-ever
// individual is kept, and the plain chart that goes with this display needs neither.
constexpr fit_config chainfit_config = {
    .formula_kind = fit_formula_kind::operator_chain,
    .gene_bytes = 15,
    .formula_terms = 15,
    .operators = chainfit_operators,
    .operator_codes = 11,
    .logarithm_floor = 0.0,
    .math_error_hook = false,

    .eval_points = 15,
    .target_source = fit_target_source::logistic_curve,
    .logistic_midpoint = 5.0,
    .error_measure = fit_error_measure::absolute,

    .population_size = 100,
    .crossover_positions = fit_crossover_positions::cuts,
    .mutation_prob = 0.04,
    .elite_count = 1,
    .parents_must_differ = false,

    .history_length = 0,
    .keeps_best_ever = false,
    .names_methods = false,
    .display = fit_display_kind::summary_or_chart,
};

// A configuration that fails its check stops the build.
static_assert(fit_is_sound<exprfit_config>());
static_assert(fit_is_sound<sinefit_config>());
static_assert(fit_is_sound<powerfit_config>());
static_assert(fit_is_sound<sigmafit_config>());
static_assert(fit_is_sound<chainfit_config>());
