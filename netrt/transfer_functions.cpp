/*
 * Computes activations from net inputs, and the slopes that go with them, and lists both in a
 * table with one row per function. The curves take their gain from nn_cur_transfer_p1 and the
 * slopes also use nn_cur_output_p1, so these globals must hold the values of the layer at hand
 * before a call. The tables of ranges and labels run parallel to the table of functions: a row
 * number means the same function in all three, and row 0 is empty. A new function needs its row in
 * each of them and a higher NN_TRANSFER_ROWS.
 */
#include "netrt/transfer_functions.h"

#include "netrt/recall_state.h"
#include "netrt/stochastic_layer.h"

#include <cmath>

namespace {

// Past these arguments the curves count as flat.
constexpr double logistic_off_below = -20;
// The curve is at about 0.99995 here, so it jumps to 1 by a very small step.
constexpr double logistic_on_above = 10;
// At 20 the slope of tanh is already below 1e-16.
constexpr double tanh_flat_beyond = 20;

double gained(double x) { return nn_cur_transfer_p1 * x; }

// The chain rule's factors for the gain before a curve and the scale after it.
double gain_and_scale() { return nn_cur_output_p1 * nn_cur_transfer_p1; }

} // namespace

double nn_tf_linear(double x) { return gained(x); }

double nn_tf_logistic(double x) {
    const double argument = gained(x);
    if (argument < logistic_off_below)
        return 0;
    if (argument > logistic_on_above)
        return 1;
    return 1 / (1 + std::exp(-argument));
}

double nn_tf_tanh(double x) { return std::tanh(gained(x)); }
double nn_tf_sine(double x) { return std::sin(gained(x)); }
// A net input of exactly 0 gives -1 here, while the step gives 0 for it.
double nn_tf_sign(double x) { return x > 0 ? 1 : -1; }
double nn_tf_ramp(double x) { return x > 0 ? gained(x) : 0; }
double nn_tf_step(double x) { return x > 0 ? 1 : 0; }
// The input is compared without a gain, and equality doesn't fire: with a transfer_p1 of 0.5, an
// input of 0.5 gives 0.
double nn_tf_threshold(double x) { return x > nn_cur_transfer_p1 ? 1 : 0; }
double nn_tf_hold_step(double x, double previous_act) { return x == 0 ? previous_act : nn_tf_step(x); }
// A distance equal to the radius still fires.
double nn_tf_radius_test(double distance, double radius) { return distance > radius ? 0 : 1; }

double nn_tf_linear_deriv(double) { return gain_and_scale(); }

// Uses the curve's own value, since the slope of the logistic is y * (1 - y). With a gain of 2, a
// scale of 1 and x = 0, y is 0.5 and the slope 2 * 0.25 = 0.5. The upper end needs a test, but
// below the lower limit y is 0 and makes the product 0 by itself.
double nn_tf_logistic_deriv(double x) {
    if (gained(x) >= logistic_on_above)
        return 0;
    const double y = nn_tf_logistic(x);
    return gain_and_scale() * y * (1 - y);
}

// The slope of tanh is 1 / cosh², which is largest at 0, where the result is just gain times
// scale.
double nn_tf_tanh_deriv(double x) {
    if (std::abs(gained(x)) > tanh_flat_beyond)
        return 0;
    const double cosh = std::cosh(gained(x));
    return gain_and_scale() / (cosh * cosh);
}

double nn_tf_sine_deriv(double x) { return gain_and_scale() * std::cos(gained(x)); }
double nn_tf_unit_deriv(double) { return 1; }

// clang-format off
constexpr std::array<nn_transfer_entry, NN_TRANSFER_ROWS> nn_transfer_functions = {{
    {},
    {1,  nn_tf_linear,           nn_tf_linear_deriv,   1,  0},
    {2,  nn_tf_logistic,         nn_tf_logistic_deriv, 1,  0},
    {3,  nn_tf_tanh,             nn_tf_tanh_deriv,     1,  0},
    {4,  nn_tf_sine,             nn_tf_sine_deriv,     1,  0},
    {5,  nn_tf_sign,             nn_tf_unit_deriv,     1,  0},
    {6,  nn_tf_ramp,             nn_tf_unit_deriv,     1,  0},
    {7,  nn_tf_step,             nn_tf_unit_deriv,     1,  0},
    {8,  nn_tf_threshold,        nn_tf_unit_deriv,     1,  0},
    {9,  nn_tf_stochastic_layer, nn_tf_unit_deriv,     0,  0.9F},
    {10, nn_tf_stochastic_layer, nn_tf_unit_deriv,     40, 0.9F},
    {11, nn_tf_hold_step,        nn_tf_unit_deriv,     1,  0},
    {12, nn_tf_radius_test,      nn_tf_unit_deriv,     1,  0},
}};

// The header's extern declaration gives these constexpr tables external linkage; without it they
// would be private to this file. The upper bound of 0.99999 keeps an annealing rate below 1, so
// that repeated multiplication lowers the temperature.
constexpr std::array<nn_func_range, NN_TRANSFER_ROWS> nn_transfer_ranges = {{
    {},
    {-NN_OPEN, NN_OPEN, -NN_OPEN, NN_OPEN},  // linear
    {-NN_OPEN, NN_OPEN, 0,        0},        // logistic
    {-NN_OPEN, NN_OPEN, 0,        0},        // tanh
    {-NN_OPEN, NN_OPEN, 0,        0},        // sine
    {},                                      // sign
    {-NN_OPEN, NN_OPEN, 0,        0},        // ramp
    {},                                      // step
    {-NN_OPEN, NN_OPEN, 0,        0},        // threshold
    {0,        NN_OPEN, 0,        0.99999F}, // stochastic
    {0,        NN_OPEN, 0,        0.99999F}, // annealed
    {},                                      // hold step
    {},                                      // radius test
}};

// The order must follow the rows of nn_transfer_functions, as nothing but the position ties a
// label to its function.
constexpr std::array<nn_func_labels, NN_TRANSFER_ROWS> nn_transfer_labels = {{
    {},
    {U"Scale", U"Offset"},      // linear
    {U"Gain"},                  // logistic
    {U"Gain"},                  // tanh
    {U"Gain"},                  // sine
    {},                         // sign
    {U"Gain"},                  // ramp
    {},                         // step
    {U"Gain"},                  // threshold
    {U"Ann-Temp", U"Ann-Rate"}, // stochastic
    {U"Ann-Temp", U"Ann-Rate"}, // annealed
    {},                         // hold step
    {},                         // radius test
}};
// clang-format on
