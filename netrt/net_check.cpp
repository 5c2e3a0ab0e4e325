#include "netrt/net_check.h"

#include "netrt/stochastic_layer.h"

namespace {

bool numbering_is_sound(const nn_net& net) {
    int next_number = 1;
    for (const nn_layer& layer : layers_of(net)) {
        if (layer.unit_count > 0 && layer.first_number != next_number)
            return false;
        for (const nn_unit& unit : units_of(layer))
            if (unit.number != next_number++)
                return false;
    }
    return net.bias_unit.number == NN_BIAS_NUMBER && net.unit_count == next_number - 1;
}

bool sources_exist(const nn_net& net, const nn_layer& layer) {
    for (const nn_unit& unit : units_of(layer))
        for (const nn_connection& link : links_of(unit))
            if (link.source < 0 || link.source > net.unit_count)
                return false;
    return true;
}

bool stays_empty(const nn_net& net, const nn_layer& layer) {
    const bool may_grow = net.rule == learning_rule::rce && layer.prev == net.first_layer;
    return layer.unit_count == 0 && !may_grow;
}

// An input layer has no use for an input function.
bool units_can_be_computed(const nn_net& net, const nn_layer& layer) {
    const bool has_input_fn = layer.input_fn || layer.type == layer_type::input;
    const bool has_transfer_fn =
        std::visit([](auto function) { return function != nullptr; }, layer.transfer_fn);
    return has_input_fn && has_transfer_fn && !nn_anneals_forever(net, layer);
}

bool can_take_inputs(const nn_layer& layer) {
    return !layer.prev && std::holds_alternative<nn_curve_fn>(layer.transfer_fn);
}

bool layer_is_sound(const nn_net& net, const nn_layer& layer) {
    if (layer.type == layer_type::input && !can_take_inputs(layer))
        return false;
    return sources_exist(net, layer) && layer.output_fn &&
           (stays_empty(net, layer) || units_can_be_computed(net, layer));
}

} // namespace

bool nn_is_sound(const nn_net& net) {
    if (!net.learn || net.unit_count > NN_MAX_UNITS || net.bias_unit.link_count != 0)
        return false;
    for (const nn_layer& layer : layers_of(net))
        if (!layer_is_sound(net, layer))
            return false;
    return numbering_is_sound(net);
}
