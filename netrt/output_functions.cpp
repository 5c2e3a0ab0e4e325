/*
 * Computes the outputs of a layer from the activations of its units. Apart from the linear
 * function, each calls compete, which makes all units losers and gives the winner, and then
 * overwrites the output of the winner and, in training, of the runners-up. The parameters come
 * from the nn_cur_ globals and not from the layer, so those must be set for the layer before a
 * call. The three tables at the end have one row for each function, in the same order.
 */
#include "netrt/output_functions.h"

#include "netrt/recall_state.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float runner_up = 0.0F;
// Sizes the array in act_of_rank and is also the upper limit in the k winners row of
// nn_output_ranges.
constexpr int most_winners = 100;

double raw_act(const nn_unit& unit) { return unit.act; }
double handicapped_act(const nn_unit& unit) { return raw_act(unit) - unit.aux; }
// Negative values become 0, so in a layer without a positive one all units tie.
double positive_act(const nn_unit& unit) { return std::fmax(nn_scaled_act(unit), 0); }

// Makes every unit a loser and gives the first with the best score; null for an empty layer.
nn_unit* compete(nn_layer& layer, double (*score)(const nn_unit&)) {
    nn_unit* winner = layer.first_unit;
    for (nn_unit& unit : units_of(layer)) {
        // Only a larger score replaces the winner, so the first of several equal units keeps its
        // place.
        if (score(unit) > score(*winner))
            winner = &unit;
        // No score reads `out`, so it can be overwritten while the competition still runs.
        unit.out = NN_LOSER;
    }
    return winner;
}

// Marks the first `most` units whose activation reaches `least_act`.
void mark_runners_up(nn_layer& layer, double least_act, int most) {
    // The limit matters when activations are equal: with 0.9, 0.5, 0.5 and two places, the
    // threshold is 0.5 and all three units reach it, but only the first two are marked.
    int marked = 0;
    for (nn_unit& unit : units_of(layer)) {
        if (marked < most && unit.act >= least_act) {
            unit.out = runner_up;
            ++marked;
        }
    }
}

// Rank 1 is the largest activation. A rank that the layer doesn't fill is below all of them.
double act_of_rank(const nn_layer& layer, int rank) {
    constexpr double vacant = -1e99;
    std::array<double, most_winners> places;
    places.fill(vacant);
    // The span holds the best activations so far in falling order. The rank must be 1 to
    // most_winners, since the last place of the span is the result.
    const std::span<double> best = std::span(places).first(rank);

    // Each activation is carried down the places and swapped with any smaller one. With 0.9 and
    // 0.5 in place, 0.7 pushes out the 0.5, which then drops off the end.
    for (const nn_unit& unit : units_of(layer)) {
        double act = unit.act;
        for (double& place : best)
            if (act > place)
                std::swap(act, place);
    }
    return best.back();
}

} // namespace

double nn_scaled_act(const nn_unit& unit) { return unit.act * nn_cur_output_p1 + nn_cur_output_p2; }

void nn_out_linear(nn_layer& layer) {
    for (nn_unit& unit : units_of(layer))
        unit.out = nn_scaled_act(unit);
}

void nn_out_max(nn_layer& layer) {
    if (nn_unit* winner = compete(layer, nn_scaled_act))
        winner->out = nn_scaled_act(*winner);
}

void nn_out_max_positive(nn_layer& layer) {
    nn_unit* winner = compete(layer, positive_act);
    // Without a positive value the first unit comes back as winner by a tie of zeros. It must stay
    // a loser like the rest.
    if (winner && positive_act(*winner) > 0)
        winner->out = nn_scaled_act(*winner);
}

void nn_out_max_act(nn_layer& layer) {
    if (nn_unit* winner = compete(layer, raw_act))
        winner->out = nn_scaled_act(*winner);
}

void nn_out_angle_window(nn_layer& layer) {
    nn_unit* winner = compete(layer, raw_act);
    if (!winner)
        return;
    if (!nn_recall_mode)
        mark_runners_up(layer, 1 - nn_cur_work_output, layer.unit_count);
    // Comes last, because the winner may have been marked as a runner-up too.
    winner->out = 1;
}

void nn_out_k_winners(nn_layer& layer) {
    nn_unit* winner = compete(layer, raw_act);
    if (!winner)
        return;
    if (!nn_recall_mode && nn_cur_work_output > 0) {
        // A fraction is rounded up, so 2.3 gives three places. As work_output is above 0 here, the
        // count is at least 1, which act_of_rank needs.
        const int count = static_cast<int>(std::ceil(std::min<double>(nn_cur_work_output, most_winners)));
        mark_runners_up(layer, act_of_rank(layer, count), count);
    }
    winner->out = 1;
}

void nn_out_conscience(nn_layer& layer) {
    nn_unit* winner = compete(layer, handicapped_act);
    if (!winner)
        return;
    if (!nn_recall_mode) {
        for (nn_unit& unit : units_of(layer))
            unit.aux -= nn_cur_work_output;
        // The loop has already taken work_output from the winner as well, so twice that leaves it
        // with a gain of one.
        winner->aux += 2 * nn_cur_work_output;
    }
    winner->out = 1;
}

// clang-format off
constexpr std::array<nn_output_entry, NN_OUTPUT_ROWS> nn_output_functions = {{
    {},
    {1, nn_out_linear,       nullptr, 1,    0},
    {2, nn_out_max,          nullptr, 1,    0},
    {3, nn_out_max_positive, nullptr, 1,    0},
    {4, nn_out_max_act,      nullptr, 0,    1},
    {5, nn_out_angle_window, nullptr, 0.5F, 0.9F},
    {6, nn_out_k_winners,    nullptr, 1,    0.9F},
    {7, nn_out_conscience,   nullptr, 1,    0.85F},
}};

constexpr std::array<nn_func_range, NN_OUTPUT_ROWS> nn_output_ranges = {{
    {},
    {-NN_OPEN, NN_OPEN,      -NN_OPEN, NN_OPEN}, // linear
    {-NN_OPEN, NN_OPEN,      -NN_OPEN, NN_OPEN}, // max
    {-NN_OPEN, NN_OPEN,      -NN_OPEN, NN_OPEN}, // max positive
    {-NN_OPEN, NN_OPEN,      -NN_OPEN, NN_OPEN}, // max act
    {-NN_OPEN, 1,            0,        1},       // angle window
    {0,        most_winners, 0,        1},       // k winners
    {0,        NN_OPEN,      0,        1},       // conscience
}};

constexpr std::array<nn_func_labels, NN_OUTPUT_ROWS> nn_output_labels = {{
    {},
    {U"Scale",     U"Offset"},   // linear
    {U"Scale",     U"Offset"},   // max
    {U"Scale",     U"Offset"},   // max positive
    {U"Scale",     U"Offset"},   // max act
    {U"Winkel Φ",  U"Φ-Rate"},   // angle window
    {U"Anzahl",    U"Anz-Rate"}, // k winners
    {U"δ-Thresh.", U"δ-Rate"},   // conscience
}};
// clang-format on
