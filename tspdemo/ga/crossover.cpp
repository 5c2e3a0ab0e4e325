/*
 * Makes a child permutation from two parents by one of five methods. The public functions differ
 * just in the method they hand to cross, which gathers the three genomes into a family and checks
 * their lengths before the method runs. The methods take it for granted that both parents hold
 * each of the genes 0 to length - 1 once, and that the child's memory is not a parent's, since
 * they read the parents while they write. Those that need working memory get it before they touch
 * the child.
 */
#include "tspdemo/ga/crossover.h"

#include "platform/memory.h"
#include "tspdemo/ga/edge_recombination.h"
#include "tspdemo/ga/error.h"
#include "tspdemo/ga/permutation.h"
#include "tspdemo/ga/random.h"

#include <algorithm>

namespace {

// No genome is long enough to hold this value.
constexpr perm_gene no_gene = 0xFFFF;

// The genes of two parents and their child.
struct family {
    // The spans refer to the genomes of the individuals, so writing to `child` changes the
    // individual itself.
    std::span<const perm_gene> first;
    std::span<const perm_gene> second;
    std::span<perm_gene> child;
    int length;
};

// The positions from lo to hi, both included.
struct segment {
    int lo, hi;
};

// Two different cut points. A single gene has only one, so it is the segment itself.
segment draw_segment(int length) {
    // For an empty genome this gives 0 to -1, which part_of turns into an empty span.
    if (length < 2)
        return {0, length - 1};
    // Drawing again until the ends differ gives a segment of at least two genes. It may be the
    // whole genome, and with two genes it must be.
    const int one_end = rnd_below(length);
    for (;;)
        if (const int other_end = rnd_below(length); other_end != one_end)
            return {std::min(one_end, other_end), std::max(one_end, other_end)};
}

std::span<const perm_gene> part_of(std::span<const perm_gene> genes, segment part) {
    return genes.subspan(part.lo, part.hi - part.lo + 1);
}

// The size of `genes` if the gene is not among them.
int position_of(perm_gene gene, std::span<const perm_gene> genes) {
    return std::ranges::find(genes, gene) - genes.begin();
}

// What becomes of a gene when the segment `inserted` takes the place of `displaced`.
perm_gene mapped(perm_gene gene, std::span<const perm_gene> inserted, std::span<const perm_gene> displaced) {
    // One replacement may itself be in the segment, so the search goes on until the gene is free.
    // Say 0 1 2 3 4 has its 1 2 displaced by 0 1: the 0 in front becomes 1, then 2, and the child
    // is 2 0 1 3 4. The chain ends because no gene occurs twice and the first one comes from
    // outside the segment.
    for (int at = position_of(gene, inserted); at < std::ssize(inserted); at = position_of(gene, inserted))
        gene = displaced[at];
    return gene;
}

bool cross_by_edges(const family& genes) {
    return perm_recombine_edges(genes.first, genes.second, genes.child);
}

bool cross_partially_mapped(const family& genes) {
    const segment cut = draw_segment(genes.length);
    for (int i = 0; i < genes.length; ++i)
        if (cut.lo <= i && i <= cut.hi)
            genes.child[i] = genes.second[i];
        else
            genes.child[i] = mapped(genes.first[i], part_of(genes.second, cut), part_of(genes.first, cut));
    return true;
}

bool cross_by_order(const family& genes) {
    const dos::block<bool> in_segment(genes.length);
    if (!in_segment)
        return ga_fail(GA_ERR_NO_MEMORY);
    // With the parents 0 1 2 3 4 and 3 4 1 0 2 and a cut from 1 to 2, the child begins with 4 1.
    // The first parent is then read from position 1 and round the end as 1 2 3 4 0, which adds 2 3
    // 0.
    const segment cut = draw_segment(genes.length);
    int filled = 0;
    for (const perm_gene gene : part_of(genes.second, cut)) {
        genes.child[filled++] = gene;
        in_segment[gene] = true;
    }
    for (int i = 0; i < genes.length; ++i)
        if (const perm_gene gene = genes.first[(cut.lo + i) % genes.length]; !in_segment[gene])
            genes.child[filled++] = gene;
    return true;
}

bool cross_by_cycle(const family& genes) {
    const dos::block<bool> on_cycle(genes.length);
    if (!on_cycle)
        return ga_fail(GA_ERR_NO_MEMORY);
    // Taking a position from the first parent shuts out the second's gene there, which must then come
    // from the first parent too.
    for (int i = rnd_below(genes.length); !on_cycle[i]; i = position_of(genes.second[i], genes.first))
        on_cycle[i] = true;
    for (int i = 0; i < genes.length; ++i)
        genes.child[i] = on_cycle[i] ? genes.first[i] : genes.second[i];
    return true;
}

bool cross_by_position(const family& genes) {
    const dos::block<perm_gene> unused(genes.length);
    if (!unused)
        return ga_fail(GA_ERR_NO_MEMORY);
    std::ranges::copy(genes.second, unused.begin());
    // The old contents must go, since a gap is known by this value alone.
    std::ranges::fill(genes.child, no_gene);
    for (int i = 0; i < genes.length; ++i)
        if (rnd_coin()) {
            genes.child[i] = genes.first[i];
            unused[position_of(genes.first[i], genes.second)] = no_gene;
        }
    // As many genes are left over as there are gaps, so the search finds one each time, and it can
    // go on from the last. If 0 1 2 3 keeps positions 0 and 2 against 3 2 1 0, then 3 and 1 remain
    // and the child is 0 3 2 1.
    auto gap = genes.child.begin();
    for (const perm_gene gene : unused)
        if (gene != no_gene) {
            gap = std::find(gap, genes.child.end(), no_gene);
            *gap = gene;
        }
    return true;
}

bool cross(bool (*method)(const family&), const ga_individual& first, const ga_individual& second,
           ga_individual& child) {
    const family genes = {perm_genes(first), perm_genes(second), perm_genes(child),
                          static_cast<int>(perm_genes(child).size())};
    // All three must match, because the methods use one length for every index.
    if (std::ssize(genes.first) != genes.length || std::ssize(genes.second) != genes.length)
        return ga_fail(GA_ERR_LENGTH_MISMATCH);
    return method(genes);
}

} // namespace

bool perm_cross_edge(const ga_individual& first, const ga_individual& second, ga_individual& child) {
    return cross(cross_by_edges, first, second, child);
}

bool perm_cross_pmx(const ga_individual& first, const ga_individual& second, ga_individual& child) {
    return cross(cross_partially_mapped, first, second, child);
}

bool perm_cross_order(const ga_individual& first, const ga_individual& second, ga_individual& child) {
    return cross(cross_by_order, first, second, child);
}

bool perm_cross_cycle(const ga_individual& first, const ga_individual& second, ga_individual& child) {
    return cross(cross_by_cycle, first, second, child);
}

bool perm_cross_position(const ga_individual& first, const ga_individual& second, ga_individual& child) {
    return cross(cross_by_position, first, second, child);
}
