/*
 * Turns a training request into the shared option variables, where the values stay until another
 * request or a reset replaces them. The selector picks pattern order and selection or noise, and
 * choices are checked against their ranges before they are stored. A request's further fields are
 * read only where its choice calls for them.
 */
#include "netrt/train_options.h"

namespace {

// The values of each option run from 0 to its last one.
bool set_option(int& option, int value, int last) {
    // A refused value leaves the option unchanged.
    if (value < 0 || value > last)
        return false;
    option = value;
    return true;
}

int set_order_and_selection(const nn_train_request& request) {
    if (!set_option(nn_pattern_order, request.choice, NN_ORDER_RANDOM))
        return NN_ERR_RANGE;
    // Random order uses no selection from the request, so the variant isn't even checked and the
    // earlier selection stays.
    if (nn_pattern_order == NN_ORDER_RANDOM)
        return NN_OK;
    if (!set_option(nn_learn_selection, request.variant, NN_SELECT_ABOVE))
        return NN_ERR_RANGE;

    // The selection decides which member of value1 counts: a whole number for the worst N, a real
    // one for the thresholds.
    if (nn_learn_selection == NN_SELECT_WORST_N)
        nn_select_count = request.value1.whole;
    else if (nn_learn_selection != NN_SELECT_ALL)
        nn_select_value = request.value1.real;
    return NN_OK;
}

int set_noise(const nn_train_request& request) {
    if (!set_option(nn_noise_mode, request.choice, NN_NOISE_FLIP))
        return NN_ERR_RANGE;
    if (nn_noise_mode == NN_NOISE_OFF)
        return NN_OK;
    const bool flips = nn_noise_mode == NN_NOISE_FLIP;
    if (flips && !set_option(nn_flip_kind, request.variant, NN_FLIP_ONE))
        return NN_ERR_RANGE;

    nn_noise_a = request.value1.real;
    // The second value is a whole number when flipping and a real one for the other noise.
    nn_noise_b = flips ? request.value2.whole : request.value2.real;
    return NN_OK;
}

} // namespace

int nn_train_options(const nn_train_request* request) {
    if (!request)
        return NN_ERR_NULL;
    switch (request->selector) {
    case 'L':
    case 'l': return set_order_and_selection(*request);
    case 'N':
    case 'n': return set_noise(*request);
    default: return NN_ERR_RANGE;
    }
}

void nn_reset_train_options() {
    nn_pattern_order = NN_ORDER_SEQUENTIAL;
    nn_learn_selection = NN_SELECT_ALL;
    nn_select_count = 0;
    nn_select_value = 0;
    nn_noise_mode = NN_NOISE_OFF;
    nn_flip_kind = NN_FLIP_INVERT;
    // These have no effect while the noise is off, and set_noise replaces both when it turns noise
    // on.
    nn_noise_a = -0.5;
    nn_noise_b = 0.5;
}
