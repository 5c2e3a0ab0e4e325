// Mutations of permutations. An operator changes the genes between two positions, and a driver decides
// how often and where. A mutation fails only if memory is short, and then leaves the genes as they were.
#pragma once

#include "tspdemo/ga/population.h"

// The operators, for positions lo < hi.

using perm_mutate_op = void (*)(ga_individual& individual, int lo, int hi);

// Moves the gene at hi to lo, and those from lo on one place up.
void perm_mutate_op_insert(ga_individual& individual, int lo, int hi);

// Exchanges the two genes.
void perm_mutate_op_swap(ga_individual& individual, int lo, int hi);

// Reverses the genes from lo to hi, both included.
void perm_mutate_op_invert(ga_individual& individual, int lo, int hi);

// The drivers. Each position mutates with the chance mut_rate, which must be below 1.

// Pairs a mutating position with any other one.
bool perm_mutate_fixed(perm_mutate_op op, ga_individual& individual);

// First lets mut_rate drift within [1e-6, 0.1] and mut_dist within [1, half the length], so that they
// evolve with the genes. Then pairs a mutating position with one that is less than mut_dist away.
bool perm_mutate_adaptive(perm_mutate_op op, ga_individual& individual);

// Each driver with each operator, for ga_evolve's `mutate`.
bool perm_mutate_fixed_insert(ga_individual& individual);
bool perm_mutate_fixed_swap(ga_individual& individual);
bool perm_mutate_fixed_invert(ga_individual& individual);
bool perm_mutate_adaptive_insert(ga_individual& individual);
bool perm_mutate_adaptive_swap(ga_individual& individual);
bool perm_mutate_adaptive_invert(ga_individual& individual);

// The chance of k successes in n trials, for 0 < p < 1 and k <= n.
double perm_binomial_probability(int n, double p, int k);
