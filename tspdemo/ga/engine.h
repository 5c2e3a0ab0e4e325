// A generational genetic algorithm that knows its problem only through callbacks. It ranks a population,
// keeps the best members and breeds the rest anew, until told to stop. One run goes on at a time.
#pragma once

#include "tspdemo/ga/error.h"
#include "tspdemo/ga/population.h"

#include <cstdint>

// Chooses a parent and gives its index in members.
using ga_select_fn = std::uint16_t (*)(const ga_population& population);
// Writes the child's whole genome, and nothing else of it. The parents may be one individual.
using ga_crossover_fn = bool (*)(const ga_individual& first, const ga_individual& second,
                                 ga_individual& child);
// Changes the genome, and may change mut_rate and mut_dist.
using ga_mutate_fn = bool (*)(ga_individual& individual);
// Gives the cost.
using ga_evaluate_fn = double (*)(const ga_individual& individual);
// Sees each generation, ranked, from 0 on. False ends the run.
using ga_report_fn = bool (*)(std::uint16_t generation, const ga_population& population);
// Makes `count` members with their genomes and stores them in members.
using ga_alloc_fn = bool (*)(std::uint16_t count, ga_population& population);
// Gives every member a random genome.
using ga_init_fn = bool (*)(ga_population& population);
// Copies the genome's contents, cost, mut_rate and mut_dist.
using ga_copy_fn = void (*)(ga_individual& destination, const ga_individual& source);
// Frees what the alloc callback made. The result is ignored.
using ga_release_fn = bool (*)(ga_population& population);

// During a run, the population that is bred from and the one that is being filled.
extern ga_population* ga_current;
extern ga_population* ga_next;

// Evolves `count` members, of which the `elite` best live on unchanged in each generation. `crossover`
// and `mutate` may be null, and `reserved` is not read. True when `report` has ended the run; false when
// memory or a callback has failed, with the reason in ga_error. All is released either way.
bool ga_evolve(std::uint16_t count, std::uint16_t elite, std::uint16_t reserved, ga_select_fn select,
               ga_crossover_fn crossover, double init_rate, double init_dist, ga_mutate_fn mutate,
               ga_evaluate_fn evaluate, ga_report_fn report, ga_alloc_fn alloc, ga_init_fn init,
               ga_copy_fn copy, ga_release_fn release);

// Compares two entries of ga_current's order for qsort. The worse comes first: the higher cost, then the
// older, then the lower index.
int ga_compare(const void* first, const void* second);
