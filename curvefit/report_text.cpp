/*
 * Builds the report texts as strings and leaves the writing to the caller. Each number that
 * depends on the medium goes through figure, so screen and log differ only in how such numbers
 * look. The values come from the population, the active configuration, and the names that
 * selection and scaling have entered.
 */
#include "curvefit/report_text.h"

#include "curvefit/fitness.h"
#include "curvefit/formula.h"
#include "curvefit/scaling.h"
#include "curvefit/screen_number.h"
#include "curvefit/selection.h"
#include "curvefit/statistics.h"
#include "curvefit/target.h"
#include "platform/format.h"

#include <cmath>

namespace {

constexpr std::size_t generation_rule_length = 68;
constexpr std::size_t parameter_rule_length = 69;

std::string rule(std::size_t length) { return std::string(length, '='); }

std::string figure(double value, fit_medium medium) {
    // For 1e15 the screen gets 1.00000e+15, and the log gets all sixteen digits and five decimals.
    // The width of 10 is a minimum, so a longer number moves the rest of its line to the right.
    return medium == fit_medium::screen ? fit_screen_number(value, 10, 5) : dos::format("%10.5lf", value);
}

// Six decimals each: the range from -1 to 1 becomes [-1.000000,1.000000].
std::string range_text(fit_range range) { return dos::format("[%lf,%lf]", range.low, range.high); }

// The labels are padded to 23 characters before the colon, so that they line up with those of
// fit_parameter_lines. A new label needs the same width.
std::string operator_parameters() {
    return dos::format("\n # operators of formula: %d", FIT_FORMULA_TERMS) +
           dos::format("\ntrigonometric functions: %s", fit_active.trigonometry ? "yes" : "no") +
           dos::format("\n          operand range: %s", range_text(fit_active.operand).c_str()) +
           dos::format("\n           operand type: %s", fit_active.whole_operands ? "int" : "double");
}

std::string series_parameters() {
    return dos::format("\n    # items of polynome: %d", FIT_FORMULA_TERMS) +
           dos::format("\n            alpha range: %s", range_text(fit_active.alpha).c_str()) +
           dos::format("\n             beta range: %s", range_text(fit_active.beta).c_str()) +
           dos::format("\n            delta range: %s", range_text(fit_active.delta).c_str());
}

} // namespace

std::string fit_generation_rule() { return rule(generation_rule_length); }

std::string fit_parameter_rule() { return rule(parameter_rule_length); }

std::string fit_generation_heading(const fit_population& population, fit_medium medium) {
    // The sum is taken as stored and not added up here, so it must be up to date by now.
    return dos::format("Generation: %5d, Fitness: ", population.generation) +
           figure(population.fitness_sum, medium) + "\n" + fit_generation_rule();
}

std::string fit_fitness_lines(const fit_population& population, fit_medium medium) {
    const fit_generation_stats stats = fit_stats_of(population);
    std::string text = "\n\nFitness best: " + figure(stats.best, medium);
    if (fit_active.keeps_best_ever)
        text += " (generation), " + figure(fit_best_ever.fitness, medium) + " (overall)";
    text += "\n       worst: " + figure(stats.worst, medium);
    text += "\n     average: " + figure(stats.average, medium) + "\n";
    return text;
}

std::string fit_point_lines(fit_individual& individual, fit_medium medium, std::string_view line_break) {
    std::string text;
    // The points count from 1, and the last one is included.
    for (int x = 1; x <= FIT_EVAL_POINTS; ++x) {
        const double value = fit_evaluate_formula(individual, x);
        const double target = fit_target_at(x);
        // The break comes before each line, so the text starts with one and doesn't end with one.
        text += line_break;
        // The distance has no sign: a formula value of 2.5 and a target of 4 give 1.5.
        text +=
            dos::format("p(%2d) = %s      f(%2d) = %s      d(%2d) = %s", x, figure(value, medium).c_str(), x,
                        figure(target, medium).c_str(), x, figure(std::fabs(value - target), medium).c_str());
    }
    return text;
}

std::string fit_parameter_lines(const std::string& individuals_line) {
    std::string text = dos::format("\n    # evaluation points: %d", FIT_EVAL_POINTS);
    // An empty operator table marks a fitter whose formula is a series, which has ranges for
    // alpha, beta and delta instead of an operand range.
    text += fit_active.operators.empty() ? series_parameters() : operator_parameters();
    text += dos::format("\n      chromosome length: %d", FIT_GENE_BYTES);
    text += dos::format("\n     size of population: %d individuums", FIT_POPULATION_SIZE);
    // The caller's line has to bring its own line break at the front. The one added here makes an
    // empty line, since the next text starts with another.
    text += individuals_line + "\n";
    text += dos::format("\n  crossover probability: %f", FIT_CROSSOVER_PROB);
    text += dos::format("\n   mutation probability: %f", FIT_MUTATION_PROB);
    text += dos::format("\n       replacement rate: %d", FIT_REPLACEMENT_COUNT);
    text += dos::format("\n           elitism rate: %d\n", FIT_ELITE_COUNT);
    // Both names are empty until their method has run for the first time, and stay so if the
    // configuration doesn't name methods.
    text += dos::format("\n           fitness type: %s", fit_fitness_type_name.data());
    text += dos::format("\n       parent selection: %s", fit_selection_name.data());
    return text;
}
