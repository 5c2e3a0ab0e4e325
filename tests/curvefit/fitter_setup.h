// What the tests of the curve fitters start from.
#pragma once

#include "curvefit/configurations.h"
#include "curvefit/fitness.h"
#include "curvefit/population.h"
#include "curvefit/program.h"
#include "curvefit/ranking.h"
#include "platform/bgi.h"
#include "platform/display.h"
#include "platform/random.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_pc.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

// A PC in an empty folder with a fitter configured and nothing rated yet.
struct fitter_setup {
    explicit fitter_setup(const fit_config& config) {
        fit_configure(config);
        fit_best_ever = {};
        dos::srand(1);
        bgi::initgraph(bgi::driver::vga, bgi::graph_mode::rows_480, "");
        bgi::restorecrtmode();
    }

    scratch_folder folder;
    scripted_pc user;
};

inline fit_config with_generations(fit_config config, int generations) {
    config.individual_limit = generations * config.population_size;
    return config;
}

inline int run_fitter(scripted_pc& user, const fit_config& config) {
    return user.run([&config] { return fit_main(config); });
}

// The genes that aren't given are `filler`.
inline fit_individual with_genes(const std::vector<std::uint8_t>& genes, std::uint8_t filler = 0) {
    fit_individual individual;
    std::fill_n(individual.genes.begin(), FIT_GENE_BYTES, filler);
    std::ranges::copy(genes, individual.genes.begin());
    return individual;
}

// A ranked first generation of just these members; the active configuration shrinks to match.
inline fit_population population_of(const std::vector<fit_individual>& members) {
    fit_active.population_size = static_cast<int>(members.size());
    fit_population population = {.generation = 1};
    std::ranges::copy(members, population.members.begin());
    fit_sum_fitness(population);
    fit_rank_population(population);
    return population;
}

// The same for members that have a given fitness, and their index as first gene.
inline fit_population population_rated(const std::vector<double>& fitness) {
    std::vector<fit_individual> members;
    for (const double value : fitness)
        members.push_back({value, {static_cast<std::uint8_t>(members.size())}});
    return population_of(members);
}

// The pixels of a chart's column that have the grid's colour.
inline int grid_dots_in(int column) {
    int dots = 0;
    for (int row = 0; row <= bgi::getmaxy(); ++row)
        dots += display::pixel(column, row) == colour::yellow;
    return dots;
}

// A seed after which the first draws are as wanted.
inline int seed_where(const std::function<bool()>& draws_match) {
    for (int seed = 0; seed <= UINT16_MAX; ++seed) {
        dos::srand(seed);
        if (draws_match())
            return seed;
    }
    throw std::logic_error("no such seed");
}

// The codes that the tests use. Filling a chromosome with the identity leaves y = x.
namespace expr_code {
enum : std::uint8_t { add, multiply, ln, exp, reciprocal, power, identity };
}
namespace sigma_code {
enum : std::uint8_t {
    reciprocal,
    add,
    multiply,
    exp,
    sin,
    cos,
    root,
    ln,
    negate,
    power,
    subtract,
    divide,
    identity
};
}
namespace chain_code {
enum : std::uint8_t { reciprocal, increment, decrement, twice, exp, sin, cos, root, ln, negate, identity };
}
