// The method behind perm_cross_edge. It lists each city's neighbours on both parents' tours, and then
// walks from city to city, always to a neighbour that has the fewest neighbours left: such a one is the
// likeliest to be stranded later.
#pragma once

#include "tspdemo/ga/permutation.h"

#include <span>

// The three genomes have one length. Fails only if memory is short.
bool perm_recombine_edges(std::span<const perm_gene> first, std::span<const perm_gene> second,
                          std::span<perm_gene> child);
