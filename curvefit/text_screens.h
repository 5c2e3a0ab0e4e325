// The text screens. Each switches to text mode and is drawn from scratch.
#pragma once

#include "curvefit/population.h"

// The generation's best formula, the fitness figures, and the fit at every evaluation point. Evaluating the
// best member may repair its genes.
void fit_show_summary_screen(fit_population& population);

// The parameters of the run.
void fit_show_details_screen(const fit_population& population);
