// Lays out nets for tests, benchmarks and tools; real ones come from a net compiler, which this project
// doesn't have. A plan holds the file's records, so a test can change any of them before it is written.
#pragma once

#include "netrt/net.h"

#include <string>
#include <vector>

struct unit_plan {
    nn_unit record;
    std::vector<nn_connection> links;
};

struct layer_plan {
    nn_layer record;
    std::vector<unit_plan> units;
};

struct net_plan {
    nn_net record;
    std::vector<layer_plan> layers;
};

struct layer_recipe {
    int units;
    transfer_function transfer = transfer_function::linear;
    input_function input = input_function::weighted_sum;
    output_function output = output_function::linear;
};

// A net without connections, from its input layer to its output layer. All parameters are the defaults of
// the rule and the functions, the units are typed, and the bias unit puts out 1.
net_plan plan_net(learning_rule rule, const std::vector<layer_recipe>& recipes);

void add_link(unit_plan& unit, int source_number, float weight, link_type type = link_type::trainable);

// Connects every unit of `from` to every other unit of `to`, with the weight 0. Layers count from 0.
void connect_fully(net_plan& net, int from, int to);

// Connects the bias unit to every unit of a layer, with the weight 0.
void connect_bias(net_plan& net, int to);

// Connects the units of `from`, beginning at the place `first`, to those of `to`, one to one and with the
// weight 1, until either layer ends.
void connect_in_pairs(net_plan& net, int from, int to, link_type type, int first = 0);

// Gives all trainable connections weights between -0.5 and 0.5, which look random but are always the same.
void scatter_weights(net_plan& net);

// A net in which each layer is fed by the one before and the bias unit, with scattered weights.
net_plan plan_feed_forward(learning_rule rule, const std::vector<layer_recipe>& recipes);

// The bytes of the net file.
std::string net_image(const net_plan& net);

[[nodiscard]] bool write_net(const net_plan& net, const std::string& file_name);
