// The chart that lays the best formulas over the target.
#pragma once

#include "curvefit/population.h"

// Switches to graphics and draws the chart from scratch. It evaluates the population's best member and
// fit_best_ever between the evaluation points too, which may repair their genes.
void fit_draw_formula_chart(fit_population& population);
