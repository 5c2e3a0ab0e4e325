// Individuals and populations, as the engine and its callbacks see them. The smallest cost is the best.
#pragma once

#include <cstdint>
#include <span>

struct ga_individual {
    void* genome;       // only the callbacks know what it is
    std::uint16_t born; // the generation it was bred from; 0 in the first population
    double mut_rate;    // the chance of each gene to mutate
    double mut_dist;    // a self-adapting mutation moves a gene less far than this
    double cost;
};

struct ga_population {
    std::uint16_t count;
    double cost_sum;
    double weight_sum;    // of ga_weight over all members
    std::uint16_t* order; // indices into members, worst first
    ga_individual* members;
};

inline std::span<ga_individual> ga_members(const ga_population& population) {
    return {population.members, population.count};
}

inline const ga_individual& ga_worst(const ga_population& population) {
    return population.members[population.order[0]];
}

inline const ga_individual& ga_best(const ga_population& population) {
    return population.members[population.order[population.count - 1]];
}

// A member's share of the roulette wheel: by how much it beats the worst. It is never quite 0, so that
// members of equal cost still make a wheel.
inline double ga_weight(const ga_population& population, const ga_individual& member) {
    constexpr double least = 2.225074e-308;
    const double lead = ga_worst(population).cost - member.cost;
    return lead > least ? lead : least;
}
