/*
 * Sorts the entries of a finished pass by falling error and notes for each pattern where it
 * landed. The comparison treats NaN like infinity, so the two rank as equal.
 */
#include "netrt/ranking.h"

#include "netrt/reserve.h"

#include <algorithm>
#include <cmath>

namespace {

// A sort needs a true order, so an error that is no number counts as the worst.
double badness(const nn_rank_entry& entry) { return std::isnan(entry.error) ? HUGE_VAL : entry.error; }

} // namespace

nn_ranking nn_alloc_ranking(int pattern_count) {
    return {nn_alloc_block<nn_rank_entry>(pattern_count, reserve::vectors),
            nn_alloc_block<std::int16_t>(pattern_count, reserve::vectors)};
}

int nn_compare_rank(const nn_rank_entry& a, const nn_rank_entry& b) {
    if (badness(a) == badness(b))
        return 0;
    return badness(a) > badness(b) ? -1 : 1;
}

void nn_settle_places(nn_ranking& ranking) {
    std::stable_sort(
        ranking.entries.begin(), ranking.entries.end(),
        [](const nn_rank_entry& a, const nn_rank_entry& b) { return nn_compare_rank(a, b) < 0; });
    int place = 0;
    // Errors 0.2, 0.9 and 0.5 for patterns 1 to 3 give the order 2, 3, 1 and so the places 2, 0,
    // 1. Pattern numbers must lie within 1 and the size of `places`.
    for (const nn_rank_entry& entry : ranking.entries)
        ranking.places[entry.pattern - 1] = place++;
}
