/*
 * Replaces the global operator new with one that counts, and checks that randomising, rating,
 * breeding and replacing a population leaves the count alone, for five fit configurations.
 */
#include "curvefit/engine.h"
#include "curvefit/gene_operators.h"
#include "tests/curvefit/fitter_setup.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
int allocations = 0;
} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
// Forwards to the counting form, so nothrow requests count too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return operator new(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

TEST(fit_engine, breeds_and_rates_without_allocating) {
    for (const fit_config* config :
         {&exprfit_config, &sinefit_config, &powerfit_config, &sigmafit_config, &chainfit_config}) {
        const fitter_setup setup(*config);
        fit_population current = {.generation = 1};
        fit_population next;
        // Taken after the setup and both populations exist, so what those allocate is left out.
        const int before = allocations;
        // A zero would let the last check pass without counting anything.
        ASSERT_GT(before, 0) << "operator new is not the counting one";

        std::ranges::for_each(fit_members(current), fit_randomise_genes);
        fit_rate_population(current, fit_scale_fitness_none, 0.0, 0.0);
        fit_breed_generation(current, next, fit_select_parent_roulette);
        fit_rate_population(next, fit_scale_fitness_none, 0.0, 0.0);
        fit_replace_population(current, next, 0);
        EXPECT_EQ(allocations, before);
    }
}
