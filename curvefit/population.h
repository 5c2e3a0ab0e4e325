// Candidate formulas, and a generation of them.
#pragma once

#include "curvefit/config.h"

#include <array>
#include <cstdint>
#include <span>

struct fit_individual {
    double fitness = 0.0;                                    // larger is better
    std::array<std::uint8_t, fit_max_gene_bytes> genes = {}; // the first FIT_GENE_BYTES are in use

    bool operator==(const fit_individual&) const = default;
};

struct fit_population {
    int generation = 0; // counted from 1
    double fitness_sum = 0.0;
    std::array<fit_individual, fit_max_population_size> members;
};

// The members that are in use, in storage order.
inline std::span<fit_individual> fit_members(fit_population& population) {
    return std::span(population.members).first(FIT_POPULATION_SIZE);
}

inline std::span<const fit_individual> fit_members(const fit_population& population) {
    return std::span(population.members).first(FIT_POPULATION_SIZE);
}

// Adds to a sum of fitness values. The sum stops at FIT_HUGE, for two perfect fits would make it infinite.
inline double fit_add_fitness(double sum, double fitness) {
    return sum + fitness < FIT_HUGE ? sum + fitness : FIT_HUGE;
}

// Sets fitness_sum from the members.
inline void fit_sum_fitness(fit_population& population) {
    population.fitness_sum = 0.0;
    for (const fit_individual& member : fit_members(population))
        population.fitness_sum = fit_add_fitness(population.fitness_sum, member.fitness);
}
