/*
 * Trains a net whose second layer holds prototypes, each with a centre in its links and a radius
 * in `aux`. Every pass compares the outputs with their targets: an output that is one too high
 * shrinks the prototypes that fired for it, and one that is one too low gets a new prototype
 * centred on the present input. A new recall then shows the effect, and this repeats until all
 * outputs are right, memory runs out or the passes are used up.
 */
#include "netrt/rce_rule.h"

#include "netrt/recall.h"
#include "netrt/recall_state.h"
#include "netrt/structure.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Some targets can't be met, whatever is added or shrunk.
constexpr int most_passes = 100;

enum class pass_result { right, wrong, out_of_room };

nn_layer& prototypes() { return second_layer(*nn_current_net); }

double distance_to_input(const nn_unit& prototype) { return prototypes().input_fn(prototype); }

// How far short of an input a radius ends that must not cover it.
double margin(double distance) {
    constexpr double share_of_distance = 0.01;
    constexpr double margin_at_centre = 0.1;
    // Hamming distances are whole numbers, so a distance of 4 gives a radius of 3. Elsewhere a
    // distance of 2 gives a margin of 0.02, and distance 0, whose share would be nothing, gives
    // 0.1 and so a negative radius.
    if (prototypes().input_kind == input_function::hamming)
        return 1;
    const double share = distance * share_of_distance;
    return share == 0 ? margin_at_centre : share;
}

void shrink_firing_prototypes(const nn_unit& output) {
    for (const nn_connection& link : links_of(output)) {
        nn_unit& prototype = source_of(link);
        // Relies on the activations of the last recall; prototypes that didn't fire keep their
        // radius.
        if (prototype.act != 0) {
            const double distance = distance_to_input(prototype);
            prototype.aux = distance - margin(distance);
        }
    }
}

pass_result correct_outputs() {
    pass_result result = pass_result::right;
    for (nn_unit& output : units_of(*nn_current_net->last_layer)) {
        // Differences smaller than 1 are cut to 0 and count as right: target 1 and activation 0.4
        // need no correction.
        const double shortfall = std::trunc(target_of(output) - output.act);
        if (shortfall == -1)
            shrink_firing_prototypes(output);
        else if (shortfall == 1 && !nn_rce_add_prototype(output))
            return pass_result::out_of_room;
        if (shortfall != 0)
            result = pass_result::wrong;
    }
    return result;
}

void centre_on_input(nn_unit& prototype) {
    // The prototype must already have a link for each input unit, since these are overwritten in
    // place.
    const nn_layer& inputs = *nn_current_net->first_layer;
    for (const nn_unit& input : units_of(inputs))
        links_of(prototype)[place_in(inputs, input)] = {input.number, link_type::fixed, input.act};
}

} // namespace

double nn_learn_rce(bool binarize) {
    nn_edit_net = nn_current_net;
    // The first pass uses the activations that are already there, so the caller must have recalled
    // the pattern before.
    pass_result result = correct_outputs();
    for (int pass = 1; pass < most_passes && result == pass_result::wrong; ++pass) {
        nn_recall(recall_purpose::training, binarize);
        result = correct_outputs();
    }
    // Outputs that are still wrong after the last pass also give 0; only lack of room gives -1.
    return result == pass_result::out_of_room ? -1 : 0;
}

bool nn_rce_add_prototype(nn_unit& output) {
    nn_layer& layer = prototypes();
    if (!nn_add_units(1, layer))
        return false;
    // The new unit is the last of its layer. If the layer starts at number 5 and now has 3 units,
    // it is number 7.
    nn_unit& prototype = *nn_current_table[layer.first_number + layer.unit_count - 1];

    if (!nn_grow_connections(prototype, nn_current_net->first_layer->unit_count) ||
        !nn_grow_connections(output, 1)) {
        // Without its links the new unit would be useless, so it is taken out again.
        nn_delete_unit(layer, prototype.number);
        return false;
    }
    output.mode = unit_mode::fixed;
    // This link must exist before the radius is worked out, because nn_rce_prototype_radius passes
    // over prototypes that are linked to the output, and the new one has no centre yet.
    links_of(output).back() = {prototype.number, link_type::fixed, 1};

    prototype.mode = unit_mode::fixed;
    nn_rce_prototype_radius(output);
    prototype.aux = nn_current_net->sigma;
    centre_on_input(prototype);
    return true;
}

void nn_rce_prototype_radius(const nn_unit& output) {
    std::optional<double> nearest;
    for (const nn_unit& prototype : units_of(prototypes())) {
        // Only prototypes without a link to this output count. If there are none, sigma stays as
        // it is.
        if (!nn_find_connection(prototype.number, output.number)) {
            const double distance = distance_to_input(prototype);
            nearest = std::min(nearest.value_or(distance), distance);
        }
    }
    float& sigma = nn_current_net->sigma;
    if (nearest)
        sigma = std::trunc(std::max<double>(sigma, *nearest));
}
