// Fitness scaling, which decides how strongly the selection favours the better members. A scaling takes a
// population that is rated and ranked, and leaves its fitness sum and its ranking up to date.
#pragma once

#include "curvefit/method_name.h"
#include "curvefit/population.h"

// What the two numbers mean depends on the scaling.
using fit_scale_fn = void (*)(fit_population& population, double a, double b);

extern fit_method_name fit_fitness_type_name;

// Leaves the fitness as it is. All five fitters use this one.
void fit_scale_fitness_none(fit_population& population, double, double);

// Takes the worst member's fitness off everyone's, but leaves nobody less than the minimum.
void fit_scale_fitness_window(fit_population& population, double minimum, double);

// Goes by rank alone: the best gets the maximum, and each one after it a decrement less, down to zero.
void fit_scale_fitness_linear(fit_population& population, double maximum, double decrement);
