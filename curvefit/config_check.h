// What a configuration must keep to. Nothing looks at these limits during a run, so a record that breaks
// one is refused by the compiler.
#pragma once

#include "curvefit/config.h"
#include "platform/display.h"

#include <algorithm>
#include <climits>

namespace fit_check {

// As template arguments, the three numbers show in the compiler's message.
template <auto value, auto least, auto most>
constexpr bool within = (least <= value) && (value <= most);

constexpr bool is_series(const fit_config& config) {
    return config.formula_kind == fit_formula_kind::sine_series ||
           config.formula_kind == fit_formula_kind::power_series;
}

// A power series also takes three genes a term, though it leaves delta unused. With 30 gene bytes
// there is room for 10 series terms, 15 operators with operands or 30 without.
constexpr int genes_per_term(const fit_config& config) {
    if (is_series(config))
        return 3;
    return config.formula_kind == fit_formula_kind::operator_chain ? 1 : 2;
}

// A chain puts the identity in place of an invalid operator. The others draw until they get a valid one.
constexpr bool can_be_repaired(const fit_config& config) {
    const auto& table = config.operators;
    // The size is tested first, so that the table is never read past its end. The identity need
    // not lie within operator_codes, because it is put in and not drawn.
    if (config.formula_kind == fit_formula_kind::operator_chain)
        return table.size() > fit_chain_identity_code &&
               table[fit_chain_identity_code].operation == FIT_OP_ID;
    // Only the codes that can be drawn count: a valid operator further down the table doesn't
    // help. The minimum keeps first() within the table when operator_codes is too large, so that
    // the message about operator_codes isn't joined by one about a bad span.
    const auto drawn = table.first(std::min<std::size_t>(config.operator_codes, table.size()));
    return std::any_of(drawn.begin(), drawn.end(), [](const fit_operator_entry& entry) {
        const fit_operator op = entry.operation;
        return op != FIT_OP_LN && op != FIT_OP_SIN && op != FIT_OP_COS && op != FIT_OP_SQRT &&
               op != FIT_OP_DIV;
    });
}

// The comparison works both ways: a nested formula needs the place for the formula so far in every
// wording, and the other kinds must not have it in any. An empty table passes.
constexpr bool wordings_suit_kind(const fit_config& config) {
    const bool nested = config.formula_kind == fit_formula_kind::operator_formula;
    return std::all_of(config.operators.begin(), config.operators.end(), [nested](const auto& entry) {
        return (entry.wording.find("%s") != std::string_view::npos) == nested;
    });
}

// The configuration is a template argument, so its fields are constants that static_assert can
// test. It must therefore be a constexpr object with static storage. The checks happen when the
// template is instantiated, and nothing is left to do at run time.
template <const fit_config& config>
constexpr void formula() {
    static_assert(within<config.gene_bytes, 1, fit_max_gene_bytes>,
                  "gene_bytes must be 1 to fit_max_gene_bytes");
    constexpr int fewest_terms = config.formula_kind == fit_formula_kind::sine_series ? 2 : 1;
    // The division rounds down, so genes that don't fill a term add none: 29 bytes hold 9 series
    // terms, not 10.
    static_assert(within<config.formula_terms, fewest_terms, config.gene_bytes / genes_per_term(config)>,
                  "formula_terms must be 1 (sines: 2) to what gene_bytes holds, at 3 genes a series term, "
                  "2 an operator with operand and 1 without");
    // The branch not taken is discarded. Without that, a series would fail the operator checks,
    // since no operator_codes lies between 1 and the 0 entries of its empty table.
    if constexpr (is_series(config)) {
        static_assert(config.operators.empty(), "operators must be empty for a series");
    } else {
        static_assert(within<config.operator_codes, 1, std::ssize(config.operators)>,
                      "operator_codes must be 1 to the number of operators");
        static_assert(can_be_repaired(config),
                      "operators must have one within operator_codes that is always valid; in a chain, "
                      "FIT_OP_ID at fit_chain_identity_code");
        static_assert(wordings_suit_kind(config),
                      "each wording in operators must have %s in an operator_formula, and none elsewhere");
        // The logarithm is valid only above the floor, so a floor of 0 still keeps out 0 itself.
        static_assert(config.logarithm_floor >= 0.0, "logarithm_floor must be at least 0");
    }
}

template <const fit_config& config>
constexpr void target() {
    // Both limits are sizes of records, and the smaller one counts: here 41, as
    // fit_max_point_lines is 300.
    static_assert(within<config.eval_points, 2, std::min(fit_max_eval_points, fit_max_point_lines)>,
                  "eval_points must be 2 to fit_max_eval_points, and at most fit_max_point_lines");
    static_assert(within<std::ssize(config.built_in_targets), 0, fit_max_point_lines>,
                  "built_in_targets must have at most fit_max_point_lines values");
    // A built-in table or a point file may hold more values than are evaluated, but not fewer. The
    // logistic curve needs neither, so nothing is asked of it here.
    if constexpr (config.target_source == fit_target_source::built_in)
        static_assert(std::ssize(config.built_in_targets) >= config.eval_points,
                      "built_in_targets must have at least eval_points values");
    else if constexpr (config.target_source != fit_target_source::logistic_curve)
        static_assert(within<config.point_lines, config.eval_points, fit_max_point_lines>,
                      "point_lines must be eval_points to fit_max_point_lines");
}

template <const fit_config& config>
constexpr void evolution() {
    static_assert(within<config.population_size, 2, fit_max_population_size>,
                  "population_size must be 2 to fit_max_population_size");
    static_assert(config.population_size % 2 == 0, "population_size must be even");
    // The lower bound leaves room for at least one generation. The upper one lets a count that is
    // still within the limit grow by a whole population without overflowing an int.
    static_assert(within<config.individual_limit, config.population_size, INT_MAX - config.population_size>,
                  "individual_limit must be population_size to INT_MAX less population_size");
    static_assert(within<config.elite_count, 0, config.population_size>,
                  "elite_count must be 0 to population_size");
    static_assert(within<config.replacement_count, 0, config.population_size>,
                  "replacement_count must be 0 to population_size");
}

template <const fit_config& config>
constexpr void screens() {
    static_assert(within<config.history_length, 0, fit_max_history_length>,
                  "history_length must be 0 to fit_max_history_length");
    static_assert(within<config.point_window_top, 0, display::text_rows>,
                  "point_window_top must be 0 to display::text_rows");
    if constexpr (config.display == fit_display_kind::four_screens) {
        // There must be a history entry for each generation: 80000 individuals in populations of
        // 500 need 160. Multiplying avoids a quotient that is rounded down; for 80001 individuals
        // that would let 160 pass, where 161 are needed.
        static_assert(config.history_length * config.population_size >= config.individual_limit,
                      "history_length must be at least individual_limit / population_size");
        static_assert(config.keeps_best_ever, "keeps_best_ever must be true for four_screens");
        static_assert(config.grid_step >= 1, "grid_step must be at least 1");
    }
}

} // namespace fit_check

// True, or it doesn't compile.
template <const fit_config& config>
constexpr bool fit_is_sound() {
    // Each call instantiates one group of checks, and a broken rule stops the compiler there. The
    // value true lets a caller put the whole test into a constant expression.
    fit_check::formula<config>();
    fit_check::target<config>();
    fit_check::evolution<config>();
    fit_check::screens<config>();
    return true;
}
