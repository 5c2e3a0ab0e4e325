// The Boltzmann machine. In every epoch its second layer settles once for each pattern, and as often
// running free. The weights then move so that the free run becomes more like the patterns.
#pragma once

#include "platform/memory.h"

#include <cstdint>

// How often the two units of a connection were on together in each phase of this epoch.
struct nn_coactivation {
    std::int16_t clamped;
    std::int16_t free;
};

// A row for each unit of the second layer with a column for each source in it, and a last row for the
// units' bias connections, which are never counted. Empty unless a Boltzmann machine is being trained.
inline dos::block<nn_coactivation> nn_boltzmann_stats;

// Provides the counters for the current net.
[[nodiscard]] bool nn_boltzmann_alloc_stats();

// Clears the counters and enters the clamped phase.
void nn_boltzmann_start_epoch();

// Lets the second layer settle in the current phase, and counts.
double nn_learn_boltzmann(bool binarize);

// Moves each weight by the difference of its two counts.
void nn_boltzmann_update_weights(int pattern_count);
