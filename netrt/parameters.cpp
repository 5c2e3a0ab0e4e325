/*
 * Serves one request to set or read two parameters, either of the current net or of one of its
 * layers. The layer number picks the target and the selector letter picks the pair, whose limits
 * come from the tables of the function that the layer uses. Each value of the request works in
 * both directions: it is stored, or it is replaced by the present setting if it holds the mark for
 * reading.
 */
#include "netrt/parameters.h"

#include "netrt/input_functions.h"
#include "netrt/output_functions.h"
#include "netrt/stochastic_layer.h"
#include "netrt/transfer_functions.h"

#include <cmath>

namespace {

// The start value may be any finite number, the rate must be 0 to 1.
constexpr nn_func_range learning_rate_range = {-NN_OPEN, NN_OPEN, 0, 1};

bool is_within(float value, float min, float max) {
    // An open limit isn't compared at all, but infinities and NaN are still refused.
    return std::isfinite(value) && (min == -NN_OPEN || value >= min) && (max == NN_OPEN || value <= max);
}

bool set_or_read(float& requested, float& parameter, float min, float max) {
    // This test must come before the range check, so that reading works whatever the range is.
    if (requested == NN_PARAM_READ_BACK)
        requested = parameter;
    else if (is_within(requested, min, max))
        parameter = requested;
    else
        return false;
    return true;
}

int set_or_read_pair(nn_param_request& request, float& p1, float& p2, const nn_func_range& range) {
    // If the first value is refused, the second is neither stored nor read.
    const bool accepted = set_or_read(request.value1.real, p1, range.min1, range.max1) &&
                          set_or_read(request.value2, p2, range.min2, range.max2);
    return accepted ? NN_OK : NN_ERR_RANGE;
}

template <typename Number>
void set_or_read_limit(Number& requested, Number& limit) {
    // Limits have no separate mark for reading: any negative number asks for the present one,
    // while 0 is stored.
    if (requested >= 0)
        limit = requested;
    else
        requested = limit;
}

int serve_net(nn_param_request& request, nn_net& net) {
    switch (request.selector) {
    case '1': return set_or_read_pair(request, net.sigma_start, net.sigma_rate, learning_rate_range);
    case '2': return set_or_read_pair(request, net.mu_start, net.mu_rate, learning_rate_range);
    case 'R':
    case 'r':
        set_or_read_limit(request.value1.whole, net.max_cycles);
        set_or_read_limit(request.value2, net.error_limit);
        return NN_OK;
    default: return NN_ERR_RANGE;
    }
}

int serve_transfer_function(nn_param_request& request, nn_layer& layer) {
    // The check below needs the new parameters in the layer, so they are stored first and this
    // copy undoes them if they fail.
    const nn_layer before = layer;
    const int result = set_or_read_pair(request, layer.transfer_p1, layer.transfer_p2,
                                        row_of(nn_transfer_ranges, layer.transfer_kind));
    // A cold layer may have come with a rate that never cools, and must then stay cold.
    if (nn_anneals_forever(*nn_current_net, layer)) {
        layer = before;
        return NN_ERR_RANGE;
    }
    return result;
}

int serve_layer(nn_param_request& request, nn_layer& layer) {
    switch (request.selector) {
    case 'I':
    case 'i':
        return set_or_read_pair(request, layer.input_p1, layer.input_p2,
                                row_of(nn_input_ranges, layer.input_kind));
    case 'T':
    case 't': return serve_transfer_function(request, layer);
    case 'O':
    case 'o':
        return set_or_read_pair(request, layer.output_p1, layer.output_p2,
                                row_of(nn_output_ranges, layer.output_kind));
    default: return NN_ERR_RANGE;
    }
}

} // namespace

int nn_net_param(nn_param_request* request) {
    if (!request)
        return NN_ERR_NULL;
    if (request->layer == NN_WHOLE_NET)
        return serve_net(*request, *nn_current_net);

    // Layers are counted from 0. A number that none of them has, such as a negative one, ends in
    // the range error.
    int index = 0;
    for (nn_layer& layer : layers_of(*nn_current_net))
        if (index++ == request->layer)
            return serve_layer(*request, layer);
    return NN_ERR_RANGE;
}
