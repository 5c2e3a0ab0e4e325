/*
 * Corrects weights for one pattern, using the net inputs and outputs that recall left in the
 * units. Backpropagation walks from the last layer down and gathers each unit's error in `aux`;
 * the other rules start from the output units alone, and Madaline corrects a source of theirs
 * instead. How far a weight moves is worked out here, and step_weight applies it. The functions
 * return 0.
 */
#include "netrt/supervised_rules.h"

#include "netrt/learning.h"
#include "netrt/recall_state.h"

#include <cmath>

namespace {

// The unit's mode decides which of its connections these rules may change.
template <typename Action>
void for_trained_links(const nn_unit& unit, Action action) {
    // A plain unit trains all its connections, a typed one just the trainable ones, and a unit of
    // another mode none.
    if (unit.mode == unit_mode::plain) {
        for (nn_connection& link : links_of(unit))
            action(link);
    } else if (unit.mode == unit_mode::typed) {
        for (nn_connection& link : links_of(unit))
            if (is_trainable(link)) [[likely]]
                action(link);
    }
}

nn_chain<nn_unit> output_units() { return units_of(*nn_current_net->last_layer); }

void apply_delta_rule(const nn_unit& unit, double target) {
    // The error is shared among the connections: target 1, net input 0.2, sigma 1 and 4
    // connections give the factor 0.2.
    const double factor = (target - unit.net_input) * nn_sigma / unit.link_count;
    for_trained_links(unit, [&](nn_connection& link) { step_weight(link, factor * signal_of(link)); });
}

// A source without connections, such as the bias unit, can't be won over.
const nn_unit* weakest_dissenter(const nn_unit& unit, double target) {
    const nn_unit* weakest = nullptr;
    double least_conviction = 1e30;
    for (const nn_connection& link : links_of(unit)) {
        const nn_unit& voter = source_of(link);
        const double conviction = std::abs(voter.net_input);
        // The product is negative only if the source's output and the target have opposite signs,
        // so a target of 0 finds no dissenter. Of sources with net inputs -0.2 and -0.9 against a
        // target of 1, the first is chosen; of equals, the earlier connection.
        if (voter.link_count > 0 && voter.out * target < 0 && conviction < least_conviction) {
            weakest = &voter;
            least_conviction = conviction;
        }
    }
    return weakest;
}

} // namespace

double nn_learn_backprop(bool) {
    const nn_net& net = *nn_current_net;
    // nn_backprop_unit adds to `aux`, so sums from an earlier pattern must go first.
    for (int number = 1; number <= net.unit_count; ++number)
        net.unit_table[number]->aux = 0;

    const nn_layer& last = *net.last_layer;
    nn_load_layer_params(last);
    for (nn_unit& unit : units_of(last))
        nn_backprop_unit(unit, last.transfer_deriv(unit.net_input) * (target_of(unit) - unit.out));

    // Going down in this order, a layer's `aux` sums hold the errors from the layers above before
    // they are used. The first layer has no weights to correct and ends the walk.
    for (const nn_layer* layer = last.prev; layer != net.first_layer; layer = layer->prev) {
        // Only the gain is the layer's own: the scale in every slope stays that of the last layer.
        nn_cur_transfer_p1 = layer->transfer_p1;
        for (nn_unit& unit : units_of(*layer))
            nn_backprop_unit(unit, layer->transfer_deriv(unit.net_input) * unit.aux);
    }
    return 0;
}

void nn_backprop_unit(nn_unit& unit, double delta) {
    const double factor = delta * nn_sigma;
    for_trained_links(unit, [=](nn_connection& link) {
        nn_unit& source = source_of(link);
        // Comes before step_weight, so that the error goes down through the weight that recall
        // used. A connection that isn't trained hands down no error.
        source.aux += delta * link.weight;
        step_weight(link, source.out * factor + link.last_change * nn_mu);
    });
}

double nn_learn_perceptron(bool) {
    for (const nn_unit& unit : output_units()) {
        const double target = target_of(unit);
        // An output of exactly 0 counts as the low side, as does a target of 0.
        if ((target > 0) == (unit.out > 0))
            continue;
        // Here mu is a fixed part of every step, not a momentum: an error of 1 with sigma 0.2, 4
        // connections and mu 0.05 gives 0.1.
        const double size = std::abs(target - unit.out) * nn_sigma / unit.link_count + nn_mu;
        const double change = target > 0 ? size : -size;
        for_trained_links(unit,
                          [&](nn_connection& link) { step_weight(link, signal_of(link) > 0 ? change : 0); });
    }
    return 0;
}

double nn_learn_adaline(bool) {
    for (const nn_unit& unit : output_units())
        apply_delta_rule(unit, target_of(unit));
    return 0;
}

double nn_learn_madaline(bool) {
    for (const nn_unit& unit : output_units())
        if (const nn_unit* dissenter = weakest_dissenter(unit, target_of(unit)))
            apply_delta_rule(*dissenter, target_of(unit));
    return 0;
}
