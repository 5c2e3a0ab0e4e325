// The patterns in the order of their errors, for training that learns only the worst ones.
#pragma once

#include "platform/memory.h"

#include <cstdint>

struct nn_rank_entry {
    std::int16_t pattern; // from 1
    double error;
};

struct nn_ranking {
    // An entry for each step of the pass that is under way.
    dos::block<nn_rank_entry> entries;
    // The place of each pattern in the pass before; 0 had the largest error.
    dos::block<std::int16_t> places;

    explicit operator bool() const { return entries && places; }
};

// False if memory is short.
nn_ranking nn_alloc_ranking(int pattern_count);

// Negative if `a` ranks before `b`, positive if after, else 0.
int nn_compare_rank(const nn_rank_entry& a, const nn_rank_entry& b);

// Ends a pass: its errors decide the places. Equal errors keep their order.
void nn_settle_places(nn_ranking& ranking);

inline int place_of(const nn_ranking& ranking, int pattern) { return ranking.places[pattern - 1]; }
