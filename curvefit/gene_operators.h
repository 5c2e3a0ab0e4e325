// How genes come about: at random in the first generation, and later by crossover and mutation.
#pragma once

#include "curvefit/population.h"

#include <cstdint>

void fit_randomise_genes(fit_individual& individual);

// Exchanges a random range of gene bytes.
void fit_cross_gene_range(fit_individual& a, fit_individual& b);

// Bit 0 is the least significant.
void fit_set_gene_bit(std::uint8_t& gene, int bit);
void fit_clear_gene_bit(std::uint8_t& gene, int bit);

// An operator gene is drawn anew with the given probability. So is each bit of a number gene, with a
// quarter of that probability for the lowest bit, rising to twice that probability for the highest.
void fit_mutate_genes(fit_individual& individual, double probability);

// The children start as copies of their parents, whose fitness they carry until they are rated.
void fit_breed_pair(const fit_individual& parent1, const fit_individual& parent2, fit_individual& child1,
                    fit_individual& child2, double crossover_prob, double mutation_prob);
