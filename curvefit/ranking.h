// The members of a population in the order of their fitness.
#pragma once

#include "curvefit/population.h"

#include <array>

struct fit_rank_entry {
    double fitness;
    int index; // where the member is stored
};

// The first FIT_POPULATION_SIZE entries describe the population that was ranked last, best first.
extern std::array<fit_rank_entry, fit_max_population_size> fit_rank_table;

// -1 if `a` is the fitter, 1 if `b` is, and 0 if they are equally fit.
int fit_compare_fitness_desc(const fit_rank_entry& a, const fit_rank_entry& b);

// Members of equal fitness rank in storage order.
void fit_rank_population(const fit_population& population);

// Whether the member stored at `index` is among the `count` best.
bool fit_is_elite(int index, int count);

// The population must be the one that was ranked last.
fit_individual& fit_best_member(fit_population& population);
