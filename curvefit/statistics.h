// The best, worst and average fitness of each generation.
#pragma once

#include "curvefit/population.h"

#include <array>

struct fit_generation_stats {
    double best, worst, average;
};

// Entry g - 1 is for generation g.
extern std::array<fit_generation_stats, fit_max_history_length> fit_history;

// The population must be the one that was ranked last.
fit_generation_stats fit_stats_of(const fit_population& population);

// Enters the population in the history, if that reaches as far as its generation.
void fit_record_history(const fit_population& population);
