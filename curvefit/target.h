// The curve that the formulas are to match.
#pragma once

#include "curvefit/config.h"

#include <array>

// Entry i is the target at x = i + 1, unless the target is the logistic curve.
extern std::array<double, fit_max_point_lines> fit_target_values;

// Fills the table with the configuration's built-in values, and zeros after them.
void fit_reset_targets();

// The logistic curve.
double fit_target_function(double x);

// The target at an evaluation point, from the table or the curve.
double fit_target_at(int x);
