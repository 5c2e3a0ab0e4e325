#include "tspdemo/ga/selection.h"

#include "tspdemo/ga/random.h"

#include <cmath>

std::uint16_t ga_select_roulette(const ga_population& population) {
    const double spin = rnd_uniform_scaled(population.weight_sum);
    const std::uint16_t last = population.count - 1;
    double passed = 0;
    for (std::uint16_t index = 0; index < last; ++index) {
        passed += ga_weight(population, population.members[index]);
        if (passed >= spin)
            return index;
    }
    return last;
}

std::uint16_t ga_select_ranking(const ga_population& population) {
    // Rank k holds the k + 1 tickets from ga_triangular(k) on, so the inverse of that finds the holder.
    const std::uint32_t ticket = rnd_below_long(ga_triangular(population.count));
    const int rank = static_cast<int>((std::sqrt(8.0 * ticket + 1) - 1) / 2);
    return population.order[rank];
}

std::uint32_t ga_triangular(std::uint32_t n) { return (n * n + n) / 2; }
