#include "netrt/boltzmann_rule.h"

#include "netrt/learning.h"
#include "netrt/recall.h"
#include "netrt/recall_state.h"
#include "netrt/reserve.h"
#include "netrt/stochastic_layer.h"

#include <algorithm>

namespace {

nn_coactivation& counters_of(const nn_layer& layer, const nn_unit& unit, const nn_connection& link) {
    const std::size_t width = layer.unit_count;
    if (link.source == NN_BIAS_NUMBER)
        return nn_boltzmann_stats[width * width + place_in(layer, unit)];
    return nn_boltzmann_stats[place_in(layer, unit) * width + place_in(layer, source_of(link))];
}

void count_coactivations(const nn_layer& layer, const nn_unit& unit) {
    for (const nn_connection& link : links_of(unit)) {
        if (holds(layer, link.source) && unit.act != 0 && source_of(link).act != 0) {
            nn_coactivation& counters = counters_of(layer, unit, link);
            ++(nn_boltzmann_phase == boltzmann_phase::clamped ? counters.clamped : counters.free);
        }
    }
}

} // namespace

bool nn_boltzmann_alloc_stats() {
    const std::size_t width = second_layer(*nn_current_net).unit_count;
    nn_boltzmann_stats = nn_alloc_block<nn_coactivation>(width * width + width, reserve::records);
    return static_cast<bool>(nn_boltzmann_stats);
}

void nn_boltzmann_start_epoch() {
    std::fill(nn_boltzmann_stats.begin(), nn_boltzmann_stats.end(), nn_coactivation{});
    nn_boltzmann_phase = boltzmann_phase::clamped;
}

double nn_learn_boltzmann(bool binarize) {
    nn_compute_layer(*nn_current_net->first_layer, binarize);

    nn_layer& layer = second_layer(*nn_current_net);
    nn_load_layer_params(layer);
    nn_tf_stochastic_layer(layer);
    for (const nn_unit& unit : units_of(layer))
        count_coactivations(layer, unit);
    return 0;
}

void nn_boltzmann_update_weights(int pattern_count) {
    const nn_layer& layer = second_layer(*nn_current_net);
    const double rate = nn_sigma / pattern_count;
    for (const nn_unit& unit : units_of(layer)) {
        for (nn_connection& link : links_of(unit)) {
            if (link.source == NN_BIAS_NUMBER || (holds(layer, link.source) && is_trainable(link))) {
                const nn_coactivation& counters = counters_of(layer, unit, link);
                link.weight += (counters.clamped - counters.free) * rate;
            }
        }
    }
}
