// Choosing a parent.
#pragma once

#include "curvefit/method_name.h"
#include "curvefit/population.h"

// Copies the chosen member into `parent`.
using fit_select_fn = void (*)(fit_individual& parent, const fit_population& population);

extern fit_method_name fit_selection_name;

// Spins a wheel on which each member has a slice as wide as its fitness.
void fit_select_parent_roulette(fit_individual& parent, const fit_population& population);
