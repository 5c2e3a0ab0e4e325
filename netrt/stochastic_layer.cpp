/*
 * Settles a layer of two-state units by updating one randomly chosen free unit at a time, first
 * with chance at a falling temperature, then without it. Every update renews the outputs, so the
 * next unit chosen already sees its effect. Under the Boltzmann rule the shared phase decides how
 * units start and which of them are held. The annealing loop has no limit of its own, which is why
 * nn_anneals_forever can tell beforehand whether it would end.
 */
#include "netrt/stochastic_layer.h"

#include "netrt/input_functions.h"
#include "netrt/output_functions.h"
#include "netrt/recall_state.h"
#include "netrt/transfer_functions.h"
#include "platform/random.h"

#include <cmath>

namespace {

// Both the end of annealing and the point from which updates no longer use chance; the two must
// agree.
constexpr double frozen_temperature = 0.005;
constexpr int cold_updates_per_unit = 4;

// A net input this many temperatures below 0 has no chance to switch its unit on.
constexpr double hopeless_odds = 7;

bool in_phase(boltzmann_phase phase) {
    return nn_current_net->rule == learning_rule::boltzmann && nn_boltzmann_phase == phase;
}

// The output unit, if any, that the unit is the mirror of.
const nn_unit* mirrored_output(const nn_unit& unit) {
    // Only an output's first connection is looked at, so that one must come from its mirror.
    for (const nn_unit& output : units_of(*nn_current_net->last_layer))
        if (output.link_count > 0 && links_of(output).front().source == unit.number)
            return &output;
    return nullptr;
}

// The order of the tests matters: free running ignores clamps, while in the other phases a clamp
// wins over the target and the random state.
double start_state(const nn_unit& unit) {
    if (in_phase(boltzmann_phase::free_running))
        return dos::rand_below(2);
    if (const std::optional<float> state = nn_clamped_state(unit))
        return *state;
    if (!in_phase(boltzmann_phase::clamped))
        return 0;

    const int random_state = dos::rand_below(2);
    const nn_unit* output = mirrored_output(unit);
    return output ? target_of(*output) : random_state;
}

struct unit_range {
    int first_number;
    int count;
};

// With 4 inputs, 2 outputs and a layer of 10 units from number 5, the clamped phase frees units 9
// to 12, recall frees 9 to 14, and free running frees all ten. Under other rules no unit is held.
unit_range free_units(const nn_layer& layer) {
    const nn_net& net = *nn_current_net;
    const bool teaching = in_phase(boltzmann_phase::clamped);
    const int held_inputs = teaching || in_phase(boltzmann_phase::recall) ? net.first_layer->unit_count : 0;
    const int held_outputs = teaching ? net.last_layer->unit_count : 0;
    return {layer.first_number + held_inputs, layer.unit_count - held_inputs - held_outputs};
}

double chance_state(double net_input, double temperature) {
    const double odds_against = -(net_input / temperature);
    if (odds_against >= hopeless_odds)
        return 0;
    const double probability = 1 / (std::exp(odds_against) + 1);
    return dos::rand_unit() >= probability ? 0 : 1;
}

void update_random_unit(nn_layer& layer, const unit_range& range, double temperature) {
    // Relies on the layer's units having consecutive numbers, and on a range that isn't empty.
    nn_unit& unit = *nn_current_table[range.first_number + dos::rand_below(range.count)];
    unit.net_input = layer.input_fn(unit);
    unit.act = temperature > frozen_temperature ? chance_state(unit.net_input, temperature)
                                                : nn_tf_hold_step(unit.net_input, unit.act);

    // Only in a competition can one unit change the outputs of the others.
    if (layer.output_kind == output_function::linear)
        unit.out = nn_scaled_act(unit);
    else
        layer.output_fn(layer);
}

} // namespace

void nn_tf_stochastic_layer(nn_layer& layer) {
    for (nn_unit& unit : units_of(layer))
        unit.act = start_state(unit);
    // The first update reads the outputs, so they must match the start states.
    layer.output_fn(layer);

    const unit_range range = free_units(layer);
    if (range.count <= 0)
        return;

    double temperature = layer.transfer_p1;
    // The temperature falls per update, not per sweep: from 1 with the factor 0.5 there are 8
    // updates, however many units are free.
    while (temperature > frozen_temperature) {
        update_random_unit(layer, range, temperature);
        temperature *= layer.transfer_p2;
    }
    for (int update = 0; update < cold_updates_per_unit * range.count; ++update)
        update_random_unit(layer, range, temperature);
}

bool nn_anneals_forever(const nn_net& net, const nn_layer& layer) {
    // The Boltzmann rule anneals the second layer whatever its transfer function.
    const bool annealed = std::holds_alternative<nn_layer_fn>(layer.transfer_fn) ||
                          (net.rule == learning_rule::boltzmann && layer.prev == net.first_layer);
    const float temperature = layer.transfer_p1;
    const float rate = layer.transfer_p2;
    // An infinite temperature stays infinite under any positive factor. A factor of 0 turns it
    // into NaN, which fails the loop's comparison and so ends it.
    const bool stays_hot = rate >= 1 || (std::isinf(temperature) && rate > 0);
    return annealed && temperature > frozen_temperature && stays_hot;
}
