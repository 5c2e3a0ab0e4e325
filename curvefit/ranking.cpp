/*
 * Ranks a population by sorting pairs of fitness and storage index, while the members themselves
 * stay in place. The lookups read the shared table that the last ranking filled, so a fitness
 * changed since then doesn't show in them.
 */
#include "curvefit/ranking.h"

#include <algorithm>

std::array<fit_rank_entry, fit_max_population_size> fit_rank_table;

namespace {

bool ranks_before(const fit_rank_entry& a, const fit_rank_entry& b) {
    const int order = fit_compare_fitness_desc(a, b);
    // The sort isn't stable, so the index settles ties: of equally fit members 7 and 2, member 2
    // comes first.
    return order != 0 ? order < 0 : a.index < b.index;
}

} // namespace

int fit_compare_fitness_desc(const fit_rank_entry& a, const fit_rank_entry& b) {
    if (a.fitness > b.fitness)
        return -1;
    return a.fitness < b.fitness ? 1 : 0;
}

void fit_rank_population(const fit_population& population) {
    for (int i = 0; i < FIT_POPULATION_SIZE; ++i)
        fit_rank_table[i] = {population.members[i].fitness, i};
    std::ranges::sort(std::span(fit_rank_table).first(FIT_POPULATION_SIZE), ranks_before);
}

bool fit_is_elite(int index, int count) {
    return std::ranges::any_of(std::span(fit_rank_table).first(count),
                               [index](const fit_rank_entry& entry) { return entry.index == index; });
}

fit_individual& fit_best_member(fit_population& population) {
    return population.members[fit_rank_table.front().index];
}
