/*
 * Chooses the layers, functions and links for each learning rule, and builds them with the
 * functions of net_builder. Plain layered nets go through plan_feed_forward or competitive_net,
 * while Hopfield and Boltzmann nets share settling_net. Trainable links in the settling and BAM
 * nets keep the weight 0 that connect_fully gives them; the other nets with trainable links have
 * theirs scattered.
 */
#include "tools/typical_nets.h"

namespace {

// A layer in which every unit gets its turn to win.
layer_recipe competing(int units) { return {.units = units, .output = output_function::conscience}; }

// States of 0 and 1 are put out as -1 and 1, so a unit that is off has a vote too.
void make_bipolar(layer_plan& layer) {
    // The linear output multiplies by the first parameter and adds the second: 0 * 2 - 1 = -1 and
    // 1 * 2 - 1 = 1.
    layer.record.output_p1 = 2;
    layer.record.output_p2 = -1;
}

// The outputs are fixed majority votes of the hidden units.
net_plan madaline_net(const net_size& size) {
    net_plan net = plan_net(
        learning_rule::madaline,
        {{size.inputs}, {size.hidden, transfer_function::sign}, {size.outputs, transfer_function::sign}});
    connect_fully(net, 0, 1);
    connect_bias(net, 1);
    scatter_weights(net);
    // Each vote has the weight 1 and there is no bias, so votes of 1, 1 and -1 add up to 1 and the
    // majority wins. The links are fixed to keep training from changing that.
    for (unit_plan& output : net.layers[2].units)
        for (const unit_plan& voter : net.layers[1].units)
            add_link(output, voter.record.number, 1, link_type::fixed);
    return net;
}

// A fully connected second layer whose first units mirror the inputs and whose last ones the outputs.
net_plan settling_net(learning_rule rule, int inputs, const layer_recipe& settling, int outputs) {
    // With 2 inputs, 6 settling units and 1 output, the inputs are units 1 and 2, the settling
    // layer 3 to 8, and the output 9. Units 3 and 4 are clamped to the inputs, and the output
    // reads place 6 - 1 = 5, which is unit 8. The settling layer needs at least as many units as
    // there are outputs.
    net_plan net = plan_net(rule, {{inputs}, settling, {outputs, transfer_function::step}});
    connect_in_pairs(net, 0, 1, link_type::clamp);
    connect_fully(net, 1, 1);
    connect_in_pairs(net, 1, 2, link_type::fixed, settling.units - outputs);
    return net;
}

net_plan hopfield_net(int units) {
    // All three layers have the same size, so the pairs to the outputs begin at place 0 and each
    // settling unit serves as both input and output.
    net_plan net =
        settling_net(learning_rule::hopfield, units, {units, transfer_function::stochastic}, units);
    make_bipolar(net.layers[1]);
    return net;
}

net_plan boltzmann_net(const net_size& size) {
    const layer_recipe machine = {size.inputs + size.hidden + size.outputs, transfer_function::annealed};
    return settling_net(learning_rule::boltzmann, size.inputs, machine, size.outputs);
}

net_plan competitive_net(learning_rule rule, const std::vector<layer_recipe>& recipes) {
    net_plan net = plan_net(rule, recipes);
    // Unlike plan_feed_forward, this adds no bias links.
    for (int layer = 1; layer < net.record.layer_count; ++layer)
        connect_fully(net, layer - 1, layer);
    scatter_weights(net);
    return net;
}

net_plan bam_net(const net_size& size) {
    net_plan net = plan_net(learning_rule::bam, {{size.inputs},
                                                 {size.inputs, transfer_function::hold_step},
                                                 {size.outputs, transfer_function::hold_step},
                                                 {size.outputs, transfer_function::step}});
    connect_in_pairs(net, 0, 1, link_type::clamp);
    // The two inner layers feed each other, so each pair of units has one link for either
    // direction.
    connect_fully(net, 1, 2);
    connect_fully(net, 2, 1);
    connect_in_pairs(net, 2, 3, link_type::fixed);
    make_bipolar(net.layers[1]);
    make_bipolar(net.layers[2]);
    return net;
}

// The middle layer begins with no units and nothing is connected. With 2 inputs, the empty layer
// and the output layer both have 3 as their first number.
net_plan rce_net(const net_size& size) {
    return plan_net(learning_rule::rce, {{size.inputs},
                                         {0, transfer_function::radius_test, input_function::euclid},
                                         {size.outputs, transfer_function::step}});
}

} // namespace

net_plan plan_typical_net(learning_rule rule, const net_size& size) {
    const layer_recipe inputs = {size.inputs};
    switch (rule) {
    case learning_rule::perceptron:
        return plan_feed_forward(rule, {inputs, {size.outputs, transfer_function::step}});
    case learning_rule::adaline:
        return plan_feed_forward(rule, {inputs, {size.outputs, transfer_function::sign}});
    case learning_rule::madaline: return madaline_net(size);
    case learning_rule::hopfield: return hopfield_net(size.inputs);
    case learning_rule::competitive: return competitive_net(rule, {inputs, competing(size.outputs)});
    case learning_rule::counterprop:
        return competitive_net(rule, {inputs, competing(size.hidden), {size.outputs}});
    case learning_rule::boltzmann: return boltzmann_net(size);
    case learning_rule::bam: return bam_net(size);
    case learning_rule::rce: return rce_net(size);
    // Rules without a case of their own, backprop among them, get one hidden layer.
    default:
        return plan_feed_forward(rule, {inputs,
                                        {size.hidden, transfer_function::logistic},
                                        {size.outputs, transfer_function::logistic}});
    }
}
