/*
 * Replaces the members' fitness by scaled values, in place. The scalings that change it then renew
 * the sum and the ranking, because the old ones no longer fit the members. On its first run a
 * scaling also enters its name, with its numbers if it has any.
 */
#include "curvefit/scaling.h"

#include "curvefit/ranking.h"
#include "curvefit/statistics.h"
#include "platform/format.h"

#include <algorithm>

fit_method_name fit_fitness_type_name;

void fit_scale_fitness_none(fit_population&, double, double) {
    if (fit_name_is_due(fit_fitness_type_name))
        fit_enter_name(fit_fitness_type_name, "fitness is evaluation");
}

void fit_scale_fitness_window(fit_population& population, double minimum, double) {
    if (fit_name_is_due(fit_fitness_type_name))
        fit_enter_name(fit_fitness_type_name, dos::format("windowing with minimum of %lf", minimum));

    // Read before the loop, which overwrites the fitness. With a minimum of 1, the values 3, 5 and
    // 9 become 1, 2 and 6.
    const double worst = fit_stats_of(population).worst;
    for (fit_individual& member : fit_members(population))
        member.fitness = std::max(member.fitness - worst, minimum);
    fit_sum_fitness(population);
    fit_rank_population(population);
}

void fit_scale_fitness_linear(fit_population& population, double maximum, double decrement) {
    if (fit_name_is_due(fit_fitness_type_name))
        fit_enter_name(
            fit_fitness_type_name,
            dos::format("linear normalization with maximum %7.3lf and decrement %7.3lf", maximum, decrement));

    double fitness = maximum;
    population.fitness_sum = 0.0;
    // The table must still hold the ranking of this population. A maximum of 10 and a decrement of
    // 4 give 10, 6, 2, 0 and 0.
    for (const fit_rank_entry& entry : std::span(fit_rank_table).first(FIT_POPULATION_SIZE)) {
        population.members[entry.index].fitness = fitness;
        population.fitness_sum = fit_add_fitness(population.fitness_sum, fitness);
        fitness = std::max(fitness - decrement, 0.0);
    }
    // The table still holds the old fitness values, and members that are now equal at zero go into
    // storage order.
    fit_rank_population(population);
}
