// The value of the formula that an individual's genes stand for.
#pragma once

#include "curvefit/population.h"

// An operator that is invalid at this x is replaced in the individual, which may draw random numbers. The
// stored fitness stays as it is.
double fit_evaluate_formula(fit_individual& individual, double x);
