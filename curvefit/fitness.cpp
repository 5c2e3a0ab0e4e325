/*
 * Rates an individual by adding up its formula's distance from the target at x = 1, 2 and so on,
 * and taking the reciprocal.
 */
#include "curvefit/fitness.h"

#include "curvefit/formula.h"
#include "curvefit/target.h"

#include <algorithm>
#include <cmath>

fit_individual fit_best_ever;

namespace {

// The individual isn't const because evaluating may repair a gene, and the repair stays in force
// at the points that follow.
double error_at(fit_individual& individual, int x) {
    return std::fabs(fit_target_at(x) - fit_evaluate_formula(individual, x));
}

// Gives up, without looking at the remaining points, before a square could overflow.
double squared_error_sum(fit_individual& individual) {
    const double limit = std::sqrt(FIT_HUGE);
    double sum = 0.0;
    for (int x = 1; x <= FIT_EVAL_POINTS; ++x) {
        const double error = error_at(individual, x);
        // An error that passes is below the root of FIT_HUGE, so its square stays below FIT_HUGE.
        if (error >= limit - sum)
            return FIT_HUGE;
        sum += error * error;
    }
    return sum;
}

double absolute_error_sum(fit_individual& individual) {
    double sum = 0.0;
    for (int x = 1; x <= FIT_EVAL_POINTS; ++x)
        sum = std::min(sum + error_at(individual, x), FIT_HUGE);
    return sum;
}

} // namespace

double fit_evaluate_fitness(fit_individual& individual) {
    const double error = fit_active.error_measure == fit_error_measure::squared
                             ? squared_error_sum(individual)
                             : absolute_error_sum(individual);
    // A total error of 0.25 gives a fitness of 4. An error close to 0 is caught before the
    // division.
    individual.fitness = fit_is_tiny(error) ? FIT_HUGE : 1.0 / error;
    // On a tie the earlier individual stays. The copy includes the repairs made while rating.
    if (fit_active.keeps_best_ever && individual.fitness > fit_best_ever.fitness)
        fit_best_ever = individual;
    return individual.fitness;
}
