// Single permutations for the tests and the benchmark of the genetic operators.
#pragma once

#include "tspdemo/ga/permutation.h"
#include "tspdemo/ga/random.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

using gene_list = std::vector<perm_gene>;

// An individual that owns its genes.
struct specimen {
    explicit specimen(gene_list first_genes) : genes(std::move(first_genes)) {}
    // A copied individual would still point to the genome and genes of the original.
    specimen(const specimen&) = delete;
    specimen& operator=(const specimen&) = delete;

    // The order of the fields matters: genome takes the size and address of genes, and individual
    // the address of genome. Genes must not be resized afterwards.
    gene_list genes;
    perm_genome genome = {static_cast<std::uint16_t>(genes.size()), genes.data()};
    ga_individual individual = {.genome = &genome};
};

inline gene_list ascending(int length) {
    gene_list genes(length);
    std::iota(genes.begin(), genes.end(), 0);
    return genes;
}

inline gene_list shuffled(int length) {
    gene_list genes(length);
    rnd_distinct(genes, length);
    return genes;
}

// Sorting brings out duplicates and gaps: {2, 0, 2} becomes {0, 2, 2}, not {0, 1, 2}.
inline bool is_permutation(std::span<const perm_gene> genes) {
    gene_list sorted(genes.begin(), genes.end());
    std::ranges::sort(sorted);
    return sorted == ascending(std::ssize(genes));
}
