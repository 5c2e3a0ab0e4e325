#include "netrt/associative_rules.h"

#include "netrt/input_functions.h"
#include "netrt/learning.h"
#include "netrt/recall.h"
#include "netrt/recall_state.h"

namespace {

nn_unit* first_source_in(const nn_layer& layer, const nn_unit& unit) {
    for (const nn_connection& link : links_of(unit))
        if (holds(layer, link.source))
            return &source_of(link);
    return nullptr;
}

// The output layer only shows the states of the layer before it, so that is where the targets belong,
// unless it is the layer that holds the input.
void hold_targets(const nn_net& net) {
    const nn_layer& partner = *net.last_layer->prev;
    for (nn_unit& output : units_of(*net.last_layer)) {
        nn_unit* feeder = first_source_in(partner, output);
        if (!feeder)
            continue;
        output.act = target_of(output);
        if (&partner != &second_layer(net))
            feeder->act = output.act;
    }
}

int bipolar_state(const nn_unit& unit) { return unit.act == 0 ? -1 : 1; }

void correlate_with_sources(const nn_unit& unit) {
    for (nn_connection& link : links_of(unit)) {
        const int own_state = link.source == NN_BIAS_NUMBER ? 1 : bipolar_state(unit);
        if (link.type != link_type::clamp)
            link.weight += own_state * bipolar_state(source_of(link)) * nn_sigma;
    }
}

} // namespace

double nn_learn_hopfield(bool binarize) {
    nn_compute_layer(*nn_current_net->first_layer, binarize);

    nn_layer& memory = second_layer(*nn_current_net);
    nn_load_layer_params(memory);
    for (nn_unit& unit : units_of(memory))
        unit.act = nn_clamped_state(unit).value_or(0);
    memory.output_fn(memory);

    for (const nn_unit& unit : units_of(memory))
        for (nn_connection& link : links_of(unit))
            if (is_trainable(link))
                step_weight(link, unit.out == signal_of(link) ? 1 : -1);
    return 0;
}

double nn_learn_bam(bool binarize) {
    const nn_net& net = *nn_current_net;
    nn_compute_layer(*net.first_layer, binarize);
    nn_clamp_layer(second_layer(net));
    hold_targets(net);

    for (const nn_layer* layer = &second_layer(net); layer != net.last_layer; layer = layer->next)
        for (const nn_unit& unit : units_of(*layer))
            correlate_with_sources(unit);
    return 0;
}
