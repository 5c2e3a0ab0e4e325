// Output functions turn the activations of a whole layer into its outputs. All but the first hold a
// competition, which the first unit with the largest value wins.
#pragma once

#include "netrt/function_table.h"
#include "netrt/net.h"

#include <cmath>

using nn_output_entry = nn_func_entry<nn_layer_fn>;

constexpr std::size_t NN_OUTPUT_ROWS = 8;
extern const std::array<nn_output_entry, NN_OUTPUT_ROWS> nn_output_functions;
extern const std::array<nn_func_range, NN_OUTPUT_ROWS> nn_output_ranges;
extern const std::array<nn_func_labels, NN_OUTPUT_ROWS> nn_output_labels;

// Negative zero marks a loser; +0.0 is a runner-up, which still learns.
constexpr float NN_LOSER = -0.0F;
inline bool lost(const nn_unit& unit) { return unit.out == 0 && std::signbit(unit.out); }

// The activation times the layer's output_p1, plus its output_p2.
double nn_scaled_act(const nn_unit& unit);

// Every unit puts out its scaled activation.
void nn_out_linear(nn_layer& layer);

// Only the winner does. It has the largest scaled activation, the largest that is positive, or the largest
// before scaling.
void nn_out_max(nn_layer& layer);
void nn_out_max_positive(nn_layer& layer);
void nn_out_max_act(nn_layer& layer);

// The winner puts out 1. In training there are runners-up: the units whose activation is within
// work_output of 1, or the best work_output units.
void nn_out_angle_window(nn_layer& layer);
void nn_out_k_winners(nn_layer& layer);

// The winner by activation less `aux` puts out 1. In training its handicap `aux` grows by work_output, and
// those of the others shrink by as much.
void nn_out_conscience(nn_layer& layer);
