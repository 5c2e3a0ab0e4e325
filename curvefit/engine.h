// The genetic algorithm: it breeds one whole generation after the other, and rates and shows each.
#pragma once

#include "curvefit/population.h"
#include "curvefit/scaling.h"
#include "curvefit/selection.h"

extern fit_population fit_current_population;

// Seeds the random numbers from the clock, then creates and evaluates generation 1.
void fit_init_population(fit_population& population);

// Goes on from generation 1 until `limit` individuals have been created, that generation's included.
void fit_run_evolution(fit_population& population, fit_select_fn select, int limit);

// The steps of one generation. Only showing it allocates memory.

// Fills `next` with children, except that the elite of `current` keep their places. `current` must be the
// population that was ranked last.
void fit_breed_generation(const fit_population& current, fit_population& next, fit_select_fn select);

// Rates, ranks and scales the members, and enters the generation in the history.
void fit_rate_population(fit_population& population, fit_scale_fn scale, double a, double b);

// Rates the population and shows it. The user may end the program there.
void fit_evaluate_population(fit_population& population, fit_scale_fn scale, double a, double b);

// Makes `next`, which must be the population that was ranked last, the current one and ranks that. With a
// `count` above 0 only so many of its best members are taken, in turn, until the population is full.
void fit_replace_population(fit_population& current, const fit_population& next, int count);
