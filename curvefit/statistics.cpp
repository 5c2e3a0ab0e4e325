#include "curvefit/statistics.h"

#include "curvefit/ranking.h"

std::array<fit_generation_stats, fit_max_history_length> fit_history;

fit_generation_stats fit_stats_of(const fit_population& population) {
    return {.best = population.members[fit_rank_table.front().index].fitness,
            .worst = population.members[fit_rank_table[FIT_POPULATION_SIZE - 1].index].fitness,
            .average = population.fitness_sum / FIT_POPULATION_SIZE};
}

void fit_record_history(const fit_population& population) {
    if (population.generation <= FIT_HISTORY_LENGTH)
        fit_history[population.generation - 1] = fit_stats_of(population);
}
