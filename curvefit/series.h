// The sine series and the power series: ten terms, each made from an alpha, a beta and a delta gene.
#pragma once

#include "curvefit/population.h"

// The first terms of a sine series are no sines, but a straight line.
constexpr int fit_constant_term = 0;
constexpr int fit_linear_term = 1;

struct fit_term {
    double alpha, beta, delta;
};

// Makes the tables that the other operations here read. Call it whenever the configuration is set.
void fit_prepare_series();

fit_term fit_decode_term(const fit_individual& individual, int term);

double fit_evaluate_sine_series(const fit_individual& individual, double x);
double fit_evaluate_power_series(const fit_individual& individual, double x);
