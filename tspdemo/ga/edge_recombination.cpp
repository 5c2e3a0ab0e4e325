/*
 * Builds a child tour out of the edges of its parents. perm_recombine_edges enters both tours into
 * one table of neighbours, then calls move_on for each further city. Every move takes the city
 * just left out of the other cities' lists, so the lists name only cities that can still be
 * visited.
 */
#include "tspdemo/ga/edge_recombination.h"

#include "platform/memory.h"
#include "tspdemo/ga/error.h"
#include "tspdemo/ga/random.h"

#include <algorithm>
#include <array>

namespace {

// Two from each parent.
constexpr int most_neighbours = 4;

// A city and those of its neighbours that the child has yet to visit.
struct perm_edge_entry {
    perm_gene city;
    std::uint8_t degree;
    std::array<perm_edge_entry*, most_neighbours> neighbours; // the first `degree`, in the order they came
    bool visited;
};

// Indexed by city.
using edge_table = std::span<perm_edge_entry>;

std::span<perm_edge_entry*> neighbours_of(perm_edge_entry& entry) {
    return std::span(entry.neighbours).first(entry.degree);
}

// An edge that both parents share is entered once, so a city has at most two neighbours from each
// tour and four slots are enough. For the tours 0 1 2 3 and 0 2 1 3, city 0 gets 1, 3 and 2. The
// search covers all four slots, so unused ones have to be null.
void add_neighbour(perm_edge_entry& entry, perm_edge_entry& neighbour) {
    if (std::ranges::count(entry.neighbours, &neighbour) == 0)
        entry.neighbours[entry.degree++] = &neighbour;
}

void add_edges(edge_table table, std::span<const perm_gene> tour) {
    for (std::size_t i = 0; i < tour.size(); ++i) {
        perm_edge_entry& from = table[tour[i]];
        perm_edge_entry& to = table[tour[i + 1 < tour.size() ? i + 1 : 0]];
        add_neighbour(from, to);
        add_neighbour(to, from);
    }
}

// Edges run both ways, so the only lists that name a city are those of its own neighbours.
void withdraw(perm_edge_entry& entry) {
    for (perm_edge_entry* neighbour : neighbours_of(entry)) {
        // std::remove closes the gap and returns the new end, which is the old last slot, as the
        // city is in the list exactly once. The degree may drop only after the list has been taken
        // with its old length.
        const std::span<perm_edge_entry*> list = neighbours_of(*neighbour);
        *std::remove(list.begin(), list.end(), &entry) = nullptr;
        --neighbour->degree;
    }
}

// One of the neighbours of least degree, at random.
perm_edge_entry& draw_loneliest_neighbour(perm_edge_entry& entry) {
    int least_degree = most_neighbours;
    for (const perm_edge_entry* neighbour : neighbours_of(entry))
        least_degree = std::min<int>(least_degree, neighbour->degree);

    std::array<perm_edge_entry*, most_neighbours> candidates = {};
    int count = 0;
    for (perm_edge_entry* neighbour : neighbours_of(entry))
        if (neighbour->degree == least_degree)
            candidates[count++] = neighbour;
    return *candidates[rnd_below(count)];
}

// Draws until it hits a free city, so at least one must be left.
perm_edge_entry& draw_unvisited(edge_table table) {
    for (;;)
        if (perm_edge_entry& entry = table[rnd_below(table.size())]; !entry.visited)
            return entry;
}

perm_edge_entry& move_on(edge_table table, perm_edge_entry& here) {
    // The mark must come first, or draw_unvisited could return the city we are leaving. The
    // neighbours' degrees still count this city, but by one for each of them, so the comparison
    // comes out the same.
    here.visited = true;
    perm_edge_entry& next = here.degree > 0 ? draw_loneliest_neighbour(here) : draw_unvisited(table);
    withdraw(here);
    return next;
}

} // namespace

bool perm_recombine_edges(std::span<const perm_gene> first, std::span<const perm_gene> second,
                          std::span<perm_gene> child) {
    const dos::block<perm_edge_entry> memory(child.size());
    if (!memory)
        return ga_fail(GA_ERR_NO_MEMORY);
    const edge_table table = memory.span();
    for (std::size_t city = 0; city < table.size(); ++city)
        table[city].city = city;
    add_edges(table, first);
    add_edges(table, second);

    perm_edge_entry* here = &table[rnd_coin() ? second.front() : first.front()];
    child.front() = here->city;
    // For n cities this makes n - 1 moves, so even the last finds an unvisited city.
    for (perm_gene& gene : child.subspan(1)) {
        here = &move_on(table, *here);
        gene = here->city;
    }
    return true;
}
