// The five curve fitters are one program. This record holds all that differs between them; the records
// themselves are in configurations.cpp.
#pragma once

#include <span>
#include <string_view>

// Stands for a result that is too large, and is the fitness of a perfect fit.
constexpr double FIT_HUGE = 1.797693e308;
// A magnitude below this counts as zero.
constexpr double FIT_TINY = 1e-300;
// A little above this, neighbouring doubles are too far apart for a sine to mean anything.
constexpr double FIT_TRIG_BOUND = 9e15;
// The largest argument whose exponential is computed.
constexpr double FIT_EXP_LIMIT = 100.0;

constexpr bool fit_is_tiny(double value) { return value < FIT_TINY && value > -FIT_TINY; }

// Records have room for the largest configuration, so that a run allocates nothing. Raise these for a
// larger one.
constexpr int fit_max_gene_bytes = 30;
constexpr int fit_max_population_size = 500;
constexpr int fit_max_eval_points = 41;
constexpr int fit_max_point_lines = 300;
constexpr int fit_max_history_length = 800;

enum class fit_formula_kind {
    operator_formula, // pairs of operator and operand, written as one nested expression
    operator_list,    // the same pairs, written one after the other
    operator_chain,   // operators without operands
    sine_series,      // terms of alpha, beta and delta
    power_series,     // the same terms, with delta unused
};

enum fit_operator {
    FIT_OP_ADD,
    FIT_OP_MUL,
    FIT_OP_LN,
    FIT_OP_EXP,
    FIT_OP_INV,
    FIT_OP_POW,
    FIT_OP_ID,
    FIT_OP_SIN,
    FIT_OP_COS,
    FIT_OP_SQRT,
    FIT_OP_DIV,
    FIT_OP_SUB,
    FIT_OP_NEG,
    FIT_OP_INC,
    FIT_OP_DEC,
    FIT_OP_TWICE,
};

// What an operator gene stands for. In the wording, %s is the formula so far and %lf the operand.
struct fit_operator_entry {
    fit_operator operation;
    std::string_view wording;
};

// What a chain puts in place of an invalid operator.
constexpr int fit_chain_identity_code = 10;

// The values that the gene bytes 0 and 255 stand for.
struct fit_range {
    double low, high;
};

enum class fit_target_source { built_in, fixed_file, typed_file, logistic_curve };
enum class fit_error_measure { squared, absolute };

// Whether the two positions of a crossover are its first and last gene, or cuts between genes.
enum class fit_crossover_positions { genes, cuts };

enum class fit_display_kind { four_screens, summary_or_chart };

struct fit_config {
    // The formula.
    fit_formula_kind formula_kind;
    int gene_bytes;
    int formula_terms;
    std::span<const fit_operator_entry> operators; // by code
    int operator_codes;                            // how many of them are ever drawn
    bool trigonometry = false;                     // without it, sine and cosine are always invalid
    double logarithm_floor = FIT_TINY;             // the logarithm is valid above this
    fit_range operand;
    bool whole_operands = false;
    fit_range alpha, beta, delta;
    bool math_error_hook = true;

    // The target, at x = 1 to eval_points.
    int eval_points;
    fit_target_source target_source;
    std::span<const double> built_in_targets;
    std::string_view point_file;
    int point_lines;
    double logistic_midpoint;
    fit_error_measure error_measure;

    // The evolution.
    int population_size; // an even number
    int individual_limit = 80000;
    double crossover_prob = 0.8;
    fit_crossover_positions crossover_positions = fit_crossover_positions::genes;
    double mutation_prob;
    int elite_count;
    bool mutates_elites = false;
    bool parents_must_differ = true;
    int replacement_count = 0;

    // What is recorded and shown.
    int history_length;
    bool keeps_best_ever = true;
    bool names_methods = true;
    bool keeps_log = false;
    fit_display_kind display = fit_display_kind::four_screens;
    int grid_step = 1;        // points from one grid line of the formula chart to the next
    int point_window_top = 0; // the row from which the summary's points scroll; 0 if they all fit
    bool pause_mode = false;
    bool waits_at_end = false;
};

// The configuration of this run. fit_configure sets it before anything else happens.
inline fit_config fit_active = {};

// Its sizes and rates, which are constants as far as a run is concerned.
inline const int& FIT_GENE_BYTES = fit_active.gene_bytes;
inline const int& FIT_FORMULA_TERMS = fit_active.formula_terms;
inline const int& FIT_OPERATOR_CODES = fit_active.operator_codes;
inline const int& FIT_EVAL_POINTS = fit_active.eval_points;
inline const int& FIT_POINT_LINES = fit_active.point_lines;
inline const int& FIT_POPULATION_SIZE = fit_active.population_size;
inline const int& FIT_INDIVIDUAL_LIMIT = fit_active.individual_limit;
inline const double& FIT_CROSSOVER_PROB = fit_active.crossover_prob;
inline const double& FIT_MUTATION_PROB = fit_active.mutation_prob;
inline const int& FIT_ELITE_COUNT = fit_active.elite_count;
inline const int& FIT_REPLACEMENT_COUNT = fit_active.replacement_count;
inline const int& FIT_HISTORY_LENGTH = fit_active.history_length;
