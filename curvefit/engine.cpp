/*
 * Drives the genetic algorithm from a random first generation to the limit. Each round breeds a
 * new population from the current one, rates and shows it, and then makes it the current one. The
 * steps share the rank table, which describes whichever population was ranked last, so their order
 * matters: breeding needs the table of the current population, replacing needs that of the next.
 */
#include "curvefit/engine.h"

#include "curvefit/fitness.h"
#include "curvefit/gene_operators.h"
#include "curvefit/generation_display.h"
#include "curvefit/ranking.h"
#include "curvefit/statistics.h"
#include "platform/clock.h"
#include "platform/random.h"

fit_population fit_current_population;

namespace {

// Once one member has all but taken over the wheel, a different partner may never turn up.
constexpr int max_partner_redraws = 100;

void breed_children(const fit_population& current, fit_select_fn select, fit_individual& child1,
                    fit_individual& child2) {
    fit_individual parent;
    fit_individual partner;
    select(parent, current);
    select(partner, current);
    // The number of redraws is bounded, so after the last one both parents may still be equal.
    if (fit_active.parents_must_differ)
        for (int redraws = 0; partner == parent && redraws < max_partner_redraws; ++redraws)
            select(partner, current);
    fit_breed_pair(parent, partner, child1, child2, FIT_CROSSOVER_PROB, FIT_MUTATION_PROB);
}

void keep_if_elite(const fit_population& current, fit_population& next, int index) {
    if (!fit_is_elite(index, FIT_ELITE_COUNT))
        return;
    // This overwrites the child just bred for the place. A mutation then changes the copy alone
    // and leaves `current` as it was.
    next.members[index] = current.members[index];
    if (fit_active.mutates_elites)
        fit_mutate_genes(next.members[index], FIT_MUTATION_PROB);
}

} // namespace

void fit_init_population(fit_population& population) {
    dos::srand(dos::time());
    // This must come before the first rating, or the best of an earlier run would compete with
    // this one.
    fit_best_ever = {};
    population = {.generation = 1};
    for (fit_individual& member : fit_members(population))
        fit_randomise_genes(member);
    fit_evaluate_population(population, fit_scale_fitness_none, 0.0, 0.0);
}

void fit_run_evolution(fit_population& population, fit_select_fn select, int limit) {
    fit_population next;
    // Generation 1 already counts. With 100 members and a limit of 800, seven rounds follow and
    // generation 8 is the last; a limit of 100 or less adds none.
    for (int created = FIT_POPULATION_SIZE; created < limit; created += FIT_POPULATION_SIZE) {
        fit_breed_generation(population, next, select);
        fit_evaluate_population(next, fit_scale_fitness_none, 0.0, 0.0);
        fit_replace_population(population, next, FIT_REPLACEMENT_COUNT);
    }
}

void fit_breed_generation(const fit_population& current, fit_population& next, fit_select_fn select) {
    // Children come in pairs, so the population size must be even, or i + 1 would run past the
    // last member.
    for (int i = 0; i < FIT_POPULATION_SIZE; i += 2) {
        breed_children(current, select, next.members[i], next.members[i + 1]);
        keep_if_elite(current, next, i);
        keep_if_elite(current, next, i + 1);
    }
    next.generation = current.generation + 1;
}

void fit_rate_population(fit_population& population, fit_scale_fn scale, double a, double b) {
    for (fit_individual& member : fit_members(population))
        fit_evaluate_fitness(member);
    // Sum, ranking and scaling work on the fitness just stored, so every member has to be rated
    // first. The history entry comes last and records the finished generation.
    fit_sum_fitness(population);
    fit_rank_population(population);
    scale(population, a, b);
    fit_record_history(population);
}

void fit_evaluate_population(fit_population& population, fit_scale_fn scale, double a, double b) {
    fit_rate_population(population, scale, a, b);
    fit_show_generation(population);
}

void fit_replace_population(fit_population& current, const fit_population& next, int count) {
    current = next;
    if (count > 0) {
        // The table still ranks `next` here. A count of 3 takes ranks 0, 1, 2, 0, 1 and so on.
        for (int i = 0; i < FIT_POPULATION_SIZE; ++i)
            current.members[i] = next.members[fit_rank_table[i % count].index];
        // The members are no longer those of `next`, so their sum has to be taken anew.
        fit_sum_fitness(current);
    }
    fit_rank_population(current);
}
