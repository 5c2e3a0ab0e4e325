/*
 * Keeps a whole population in one heap block and fills, copies, compares and frees it. Each member
 * points to a genome header further on in the block, and the header to the genes right behind it.
 * Those pointers stay put during a run: copying moves contents only.
 */
#include "tspdemo/ga/permutation.h"

#include "platform/memory.h"
#include "tspdemo/ga/error.h"
#include "tspdemo/ga/random.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

// A genome's header and its genes, padded so that the next header is aligned.
std::size_t genome_bytes() {
    constexpr std::size_t alignment = alignof(perm_genome);
    const std::size_t bytes = sizeof(perm_genome) + perm_length * sizeof(perm_gene);
    // Rounds up: with an alignment of 8, 22 bytes become 24.
    return (bytes + alignment - 1) / alignment * alignment;
}

perm_genome* make_genome_at(std::byte* place) {
    return new (place) perm_genome{perm_length, reinterpret_cast<perm_gene*>(place + sizeof(perm_genome))};
}

} // namespace

// The block holds all the members first, and then all the genomes.
bool perm_alloc_population(std::uint16_t count, ga_population& population) {
    const std::size_t member_bytes = count * sizeof(ga_individual);
    void* block = dos::alloc(member_bytes + count * genome_bytes());
    if (!block)
        return ga_fail(GA_ERR_NO_MEMORY);
    // The members start the block, so perm_free_population can free everything through this
    // pointer. population.count is not set here, though perm_init_population relies on it.
    population.members = static_cast<ga_individual*>(block);
    std::byte* genomes = static_cast<std::byte*>(block) + member_bytes;
    for (int i = 0; i < count; ++i)
        population.members[i].genome = make_genome_at(genomes + i * genome_bytes());
    return true;
}

bool perm_init_population(ga_population& population) {
    for (ga_individual& member : ga_members(population)) {
        const std::span<perm_gene> genes = perm_genes(member);
        // As many different numbers below n as n itself make a permutation.
        if (!rnd_distinct(genes, genes.size()))
            return false;
    }
    return true;
}

void perm_copy(ga_individual& destination, const ga_individual& source) {
    const std::span<perm_gene> genes = perm_genes(destination);
    // Takes the destination's length, so the source must not be shorter.
    std::ranges::copy(perm_genes(source).first(genes.size()), genes.begin());
    destination.cost = source.cost;
    destination.mut_rate = source.mut_rate;
    destination.mut_dist = source.mut_dist;
}

bool perm_free_population(ga_population& population) {
    dos::free(population.members);
    population.members = nullptr;
    return true;
}

bool perm_in_population(const ga_population& population, const ga_individual& individual) {
    // Genes are compared place by place, so 0 1 2 and 1 2 0 count as different.
    return std::ranges::any_of(ga_members(population), [&](const ga_individual& member) {
        return std::ranges::equal(perm_genes(member), perm_genes(individual));
    });
}
