// How well a formula matches the target.
#pragma once

#include "curvefit/population.h"

// The fittest individual rated in this run, if the configuration keeps it.
extern fit_individual fit_best_ever;

// Stores the fitness in the individual and returns it. It is the reciprocal of the total error at the
// evaluation points, and lies between 1 / FIT_HUGE and, for a perfect fit, FIT_HUGE.
double fit_evaluate_fitness(fit_individual& individual);
