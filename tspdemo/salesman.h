// The program salesman: it breeds tours through 25 cities and shows the shortest so far on a map.
#pragma once

#include "tspdemo/ga/engine.h"

#include <cstdint>

constexpr int tsp_last_generation = 200;

// Runs to the last generation or to Esc, waits for a key, and gives the exit code: 0, or 1 after a line
// on standard error if there is no display or no memory.
int tsp_main();

// The search alone: ga_evolve with the salesman's operators and settings.
bool tsp_search(ga_report_fn report);

// Shows a generation and looks at the keyboard. False after Esc and after the last generation.
bool tsp_report_generation(std::uint16_t generation, const ga_population& population);
