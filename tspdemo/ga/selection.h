// Two ways to choose a parent, for ga_evolve's `select`. Both need a population that the engine has ranked.
#pragma once

#include "tspdemo/ga/population.h"

#include <cstdint>

// A member's chance is in proportion to how far its cost lies below the worst.
std::uint16_t ga_select_roulette(const ga_population& population);

// A member's chance is in proportion to its rank: 1 for the worst, up to `count` for the best.
std::uint16_t ga_select_ranking(const ga_population& population);

// 1 + 2 + ... + n, for n up to 65535.
std::uint32_t ga_triangular(std::uint32_t n);
