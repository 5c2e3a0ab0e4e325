// Five ways to make one permutation from two, for ga_evolve's `crossover`. Each writes the child's genes
// and nothing else. It fails, with the child untouched, if the three genomes differ in length or memory
// is short.
#pragma once

#include "tspdemo/ga/population.h"

// Edge recombination reads the parents as closed tours, and walks along their edges wherever it can.
bool perm_cross_edge(const ga_individual& first, const ga_individual& second, ga_individual& child);

// Partially mapped: a random segment of the second parent stays in its place. Around it stand the first
// parent's genes, but one that the segment holds gives way to the gene which it has displaced there.
bool perm_cross_pmx(const ga_individual& first, const ga_individual& second, ga_individual& child);

// Order: a random segment of the second parent comes first. The other genes follow in the first parent's
// order, read from where the segment began.
bool perm_cross_order(const ga_individual& first, const ga_individual& second, ga_individual& child);

// Cycle: every gene stands where one of the parents has it. The first parent gives a random position and
// all those which that forces, the second the rest.
bool perm_cross_cycle(const ga_individual& first, const ga_individual& second, ga_individual& child);

// Position-based: each position keeps the first parent's gene at the toss of a coin. The other genes fill
// the gaps in the second parent's order.
bool perm_cross_position(const ga_individual& first, const ga_individual& second, ga_individual& child);
