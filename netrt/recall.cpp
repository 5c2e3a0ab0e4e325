/*
 * Computes the current net forward, from nn_input_vector to the outputs of the last layer, along
 * the `next` chain. Each layer brings its own input, transfer and output functions, and its
 * parameters are copied into shared variables before they run, so a layer can't be computed
 * without that step. The first two layers after the input of a BAM net leave this straight path:
 * they are computed in turn until one of them stops changing.
 */
#include "netrt/recall.h"

#include "netrt/input_functions.h"
#include "netrt/recall_state.h"

namespace {

constexpr int bam_pair_ordinal = 1;

// A pair whose weights are not symmetric may never settle.
constexpr int most_bam_rounds = 1000;

// Is set when a unit's activation changes, and stays set until its user clears it.
bool nn_activation_changed = false;

// Zero counts as the low value: an input of 0 becomes -1 under Adaline and Madaline, and 0 under
// the rules of the default case.
double binarized(double input) {
    switch (nn_current_net->rule) {
    case learning_rule::backprop:
    case learning_rule::competitive:
    case learning_rule::counterprop: return input;
    case learning_rule::adaline:
    case learning_rule::madaline: return input > 0 ? 1 : -1;
    default: return input > 0 ? 1 : 0;
    }
}

void take_inputs(nn_layer& layer, bool binarize) {
    // An input layer must have a plain curve, since std::get throws for any other kind of transfer
    // function.
    const nn_curve_fn curve = std::get<nn_curve_fn>(layer.transfer_fn);
    for (nn_unit& unit : units_of(layer)) {
        const double input = nn_input_vector[place_in(layer, unit)];
        unit.net_input = binarize ? binarized(input) : input;
        unit.act = curve(unit.net_input);
    }
}

float activation(const nn_layer& layer, const nn_unit& unit) {
    if (const nn_curve_fn* curve = std::get_if<nn_curve_fn>(&layer.transfer_fn))
        return (*curve)(unit.net_input);
    // A radius test is handed the prototype's radius from `aux`; the other stateful functions get
    // the activation from before this pass.
    const float state = layer.transfer_kind == transfer_function::radius_test ? unit.aux : unit.act;
    return std::get<nn_stateful_fn>(layer.transfer_fn)(unit.net_input, state);
}

// Two passes are faster than one, because the processor can then work on several units' curves at once.
void activate_units(nn_layer& layer) {
    for (nn_unit& unit : units_of(layer))
        unit.net_input = layer.input_fn(unit);

    for (nn_unit& unit : units_of(layer)) {
        const float act = activation(layer, unit);
        if (act != unit.act)
            nn_activation_changed = true;
        unit.act = act;
    }
}

bool computing_changes(nn_layer& layer, bool binarize) {
    nn_activation_changed = false;
    nn_compute_layer(layer, binarize);
    return nn_activation_changed;
}

bool starts_bam_pair(const nn_layer& layer) {
    return nn_current_net->rule == learning_rule::bam && layer.ordinal == bam_pair_ordinal && layer.next;
}

} // namespace

void nn_recall(recall_purpose purpose, bool binarize) {
    nn_recall_mode = purpose == recall_purpose::answer;
    if (nn_current_net->rule == learning_rule::boltzmann)
        nn_boltzmann_phase = boltzmann_phase::recall;

    for (nn_layer* layer = nn_current_net->first_layer; layer; layer = layer->next) {
        if (starts_bam_pair(*layer)) {
            nn_bam_resonate(*layer, binarize);
            // nn_bam_resonate has computed this layer too, so the loop steps over it.
            layer = layer->next;
        } else {
            nn_compute_layer(*layer, binarize);
        }
    }
}

void nn_compute_layer(nn_layer& layer, bool binarize) {
    nn_load_layer_params(layer);
    if (layer.type == layer_type::input)
        take_inputs(layer, binarize);
    else if (const nn_layer_fn* settle = std::get_if<nn_layer_fn>(&layer.transfer_fn))
        (*settle)(layer);
    else
        activate_units(layer);
    layer.output_fn(layer);
}

void nn_bam_resonate(nn_layer& layer, bool binarize) {
    nn_load_layer_params(layer);
    nn_clamp_layer(layer);
    // The next layer computes its net inputs from these outputs in the first round, so they must
    // follow the clamped states now.
    layer.output_fn(layer);

    // The first layer of the pair is computed only if the next one has changed. After the last
    // round the state reached so far stands as the answer.
    for (int round = 0; round < most_bam_rounds; ++round)
        if (!computing_changes(*layer.next, binarize) || !computing_changes(layer, binarize))
            return;
}

void nn_clamp_layer(nn_layer& layer) {
    for (nn_unit& unit : units_of(layer))
        unit.act = nn_clamped_state(unit).value_or(unit.act);
}
