// Transfer functions turn a unit's net input into its activation. The layer's transfer_p1 is their gain.
#pragma once

#include "netrt/function_table.h"
#include "netrt/net.h"

using nn_transfer_entry = nn_func_entry<nn_transfer_fn, nn_curve_fn>;

constexpr std::size_t NN_TRANSFER_ROWS = 13;
extern const std::array<nn_transfer_entry, NN_TRANSFER_ROWS> nn_transfer_functions;
extern const std::array<nn_func_range, NN_TRANSFER_ROWS> nn_transfer_ranges;
extern const std::array<nn_func_labels, NN_TRANSFER_ROWS> nn_transfer_labels;

double nn_tf_linear(double x);
double nn_tf_logistic(double x);
double nn_tf_tanh(double x);
double nn_tf_sine(double x);
double nn_tf_sign(double x);
double nn_tf_ramp(double x);
double nn_tf_step(double x);
// A step at transfer_p1 in place of 0.
double nn_tf_threshold(double x);
// A step that leaves the activation as it was when the net input is 0.
double nn_tf_hold_step(double x, double previous_act);
// Fires unless the distance exceeds the radius.
double nn_tf_radius_test(double distance, double radius);

// The slopes include the scale of the output function, nn_cur_output_p1.
double nn_tf_linear_deriv(double x);
double nn_tf_logistic_deriv(double x);
double nn_tf_tanh_deriv(double x);
double nn_tf_sine_deriv(double x);
// Always 1: it lets an error pass through a function that has no useful slope.
double nn_tf_unit_deriv(double x);
