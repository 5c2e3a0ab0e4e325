// Input functions turn what arrives over a unit's connections into its net input.
#pragma once

#include "netrt/function_table.h"
#include "netrt/net.h"

#include <optional>

using nn_input_entry = nn_func_entry<nn_input_fn>;

constexpr std::size_t NN_INPUT_ROWS = 8;
extern const std::array<nn_input_entry, NN_INPUT_ROWS> nn_input_functions;
extern const std::array<nn_func_range, NN_INPUT_ROWS> nn_input_ranges;
extern const std::array<nn_func_labels, NN_INPUT_ROWS> nn_input_labels;

double nn_in_weighted_sum(const nn_unit& unit);
double nn_in_weighted_product(const nn_unit& unit);
// The number of positive terms less the number of the others.
double nn_in_sign_count(const nn_unit& unit);
// The weighted sum of the signals scaled to length 1. Training blends them with a uniform vector, which
// fades out with the layer's work_input.
double nn_in_normalized_sum(const nn_unit& unit);

// Three measures of how far the signals are from the weights.
double nn_in_hamming(const nn_unit& unit);
double nn_in_euclid(const nn_unit& unit);
double nn_in_angle(const nn_unit& unit);

// The length of the vector of a unit's signals, to divide by: 1 if there is next to none.
double nn_signal_length(const nn_unit& unit);

// The state, 0 or 1, that a unit's first clamp connection gives it, if it has one.
std::optional<float> nn_clamped_state(const nn_unit& unit);
