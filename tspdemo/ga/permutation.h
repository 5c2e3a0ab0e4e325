// Genomes that are an order of the numbers 0 to length - 1, and ga_evolve's callbacks for populations of
// them. The operators on these genomes are in crossover.h and mutation.h.
#pragma once

#include "tspdemo/ga/population.h"

#include <cstdint>
#include <span>

using perm_gene = std::uint16_t;

struct perm_genome {
    std::uint16_t length;
    perm_gene* genes;
};

// The length of the genomes that perm_alloc_population makes. Set it before the run.
inline std::uint16_t perm_length = 1;

inline std::span<perm_gene> perm_genes(ga_individual& individual) {
    const auto* genome = static_cast<const perm_genome*>(individual.genome);
    return {genome->genes, genome->length};
}

inline std::span<const perm_gene> perm_genes(const ga_individual& individual) {
    const auto* genome = static_cast<const perm_genome*>(individual.genome);
    return {genome->genes, genome->length};
}

// Takes one block of the heap for the members and their genomes.
bool perm_alloc_population(std::uint16_t count, ga_population& population);

// Gives every member a random permutation.
bool perm_init_population(ga_population& population);

// Copies all but `born`, between genomes of one length.
void perm_copy(ga_individual& destination, const ga_individual& source);

// Never fails.
bool perm_free_population(ga_population& population);

// Whether some member has the same genes.
bool perm_in_population(const ga_population& population, const ga_individual& individual);
