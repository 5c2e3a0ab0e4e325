#include "netrt/competitive_rules.h"

#include "netrt/input_functions.h"
#include "netrt/learning.h"
#include "netrt/output_functions.h"
#include "netrt/recall_state.h"

#include <cmath>

namespace {

void pull_toward_signals(const nn_unit& unit, double uniform_share) {
    const double length = nn_signal_length(unit);
    const double uniform_part = uniform_share / std::sqrt(unit.link_count);
    for (nn_connection& link : links_of(unit)) {
        const double goal = (1 - uniform_share) * signal_of(link) / length + uniform_part;
        if (is_trainable(link))
            step_weight(link, nn_sigma * (goal - link.weight));
    }
}

void teach_outstar(const nn_unit& unit) {
    const double factor = (target_of(unit) - unit.out) * nn_mu;
    for (nn_connection& link : links_of(unit))
        if (is_trainable(link))
            step_weight(link, factor * signal_of(link));
}

} // namespace

void nn_competitive_update_layer(nn_layer& layer) {
    // The normalised sum blends its signals with a uniform vector, and the weights follow what it sees.
    const double uniform_share = layer.input_kind == input_function::normalized_sum ? layer.work_input : 0;
    for (const nn_unit& unit : units_of(layer))
        if (!lost(unit) && unit.mode != unit_mode::fixed && unit.link_count > 0)
            pull_toward_signals(unit, uniform_share);
}

double nn_learn_competitive(bool) {
    for (nn_layer& layer : layers_from(&second_layer(*nn_current_net)))
        nn_competitive_update_layer(layer);
    return 0;
}

double nn_learn_counterprop(bool) {
    const nn_net& net = *nn_current_net;
    for (nn_layer& layer : layers_from(&second_layer(net))) {
        if (layer.type != layer_type::hidden)
            break;
        nn_competitive_update_layer(layer);
    }
    for (const nn_unit& unit : units_of(*net.last_layer))
        if (unit.mode != unit_mode::fixed)
            teach_outstar(unit);
    return 0;
}
