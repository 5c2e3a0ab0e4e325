// What the salesman's search costs, and how edge recombination grows with the number of cities.

#include "bench/stopwatch.h"
#include "tests/tspdemo/specimen.h"
#include "tspdemo/ga/crossover.h"
#include "tspdemo/salesman.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace {

void whole_search_without_drawing(benchmark::State& state) {
    int seed = 0;
    for ([[maybe_unused]] auto round : state) {
        rnd_ranmar_seed(seed++, 0);
        tsp_search(
            [](std::uint16_t generation, const ga_population&) { return generation < tsp_last_generation; });
    }
}

// The parents are unrelated, which makes the most dead ends, and too many for the processor to learn.
double seconds_per_child(int cities) {
    const int children = 50'000 / cities;
    std::deque<specimen> parents;
    for (int i = 0; i <= children; ++i)
        parents.emplace_back(shuffled(cities));
    specimen child(ascending(cities));

    const auto breed = [&] {
        for (int i = 0; i < children; ++i)
            perm_cross_edge(parents[i].individual, parents[i + 1].individual, child.individual);
    };
    return seconds_for(breed) / children;
}

// Linear growth would be a ratio of 40, and quadratic growth 1600.
void edge_recombination(benchmark::State& state) {
    rnd_ranmar_seed(1, 1);
    double few_cities = 0;
    double many_cities = 0;
    for ([[maybe_unused]] auto round : state) {
        few_cities += seconds_per_child(25);
        many_cities += seconds_per_child(1000);
    }
    state.counters["1000_cities_to_25"] = many_cities / few_cities;
}

} // namespace

BENCHMARK(whole_search_without_drawing)->Unit(benchmark::kMillisecond);
BENCHMARK(edge_recombination)->Unit(benchmark::kMillisecond);
