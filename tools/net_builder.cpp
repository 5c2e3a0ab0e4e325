/*
 * Lays out a net in memory as a tree of layers, units and links, each with its file record, and
 * turns that tree into bytes. plan_net has to come first, because it gives the units the numbers
 * by which links name their sources. Links follow, and scatter_weights comes after the trainable
 * ones, since it changes just the links it finds.
 */
#include "tools/net_builder.h"

#include "netrt/input_functions.h"
#include "netrt/net_records.h"
#include "netrt/output_functions.h"
#include "netrt/rule_table.h"
#include "netrt/transfer_functions.h"
#include "platform/file.h"
#include "platform/random.h"

#include <utility>

namespace {

nn_net net_record(learning_rule rule) {
    const nn_rule_entry& defaults = row_of(nn_rule_table, rule);
    nn_net net{.magic = NN_NET_MAGIC, .rule = rule};
    net.max_cycles = static_cast<std::int16_t>(defaults.max_cycles);
    net.error_limit = defaults.error_limit;
    net.sigma = net.sigma_start = defaults.sigma;
    net.sigma_rate = defaults.sigma_rate;
    net.mu = net.mu_start = defaults.mu;
    net.mu_rate = defaults.mu_rate;
    net.bias_unit.act = net.bias_unit.out = 1;
    return net;
}

// The value reaches `work` through the float p1, so both start out as exactly the same number.
void take_defaults(const auto& row, float& p1, float& p2, double& work) {
    work = p1 = row.default_p1;
    p2 = row.default_p2;
}

nn_layer layer_record(const layer_recipe& recipe) {
    nn_layer layer{
        .input_kind = recipe.input, .transfer_kind = recipe.transfer, .output_kind = recipe.output};
    take_defaults(row_of(nn_input_functions, recipe.input), layer.input_p1, layer.input_p2, layer.work_input);
    take_defaults(row_of(nn_transfer_functions, recipe.transfer), layer.transfer_p1, layer.transfer_p2,
                  layer.work_transfer);
    take_defaults(row_of(nn_output_functions, recipe.output), layer.output_p1, layer.output_p2,
                  layer.work_output);
    return layer;
}

void add_layer(net_plan& net, const layer_recipe& recipe, layer_type type) {
    layer_plan layer{layer_record(recipe)};
    layer.record.type = type;
    // layer_count doesn't include this layer yet. With the input layer in place, the first hidden
    // layer therefore gets 1 and the next 2.
    layer.record.ordinal = type == layer_type::hidden ? net.record.layer_count : 0;
    layer.record.unit_count = recipe.units;
    // Units are numbered from 1 through the whole net: layers of 2, 3 and 1 units begin at 1, 3
    // and 6.
    layer.record.first_number = net.record.unit_count + 1;
    for (int i = 0; i < recipe.units; ++i)
        layer.units.push_back({{.number = ++net.record.unit_count, .mode = unit_mode::typed}});

    net.layers.push_back(std::move(layer));
    ++net.record.layer_count;
}

} // namespace

net_plan plan_net(learning_rule rule, const std::vector<layer_recipe>& recipes) {
    net_plan net{net_record(rule)};
    // The last recipe is known by its address, so the loop must run over references, not copies. A
    // lone recipe becomes an input layer.
    for (const layer_recipe& recipe : recipes) {
        if (net.layers.empty())
            add_layer(net, recipe, layer_type::input);
        else
            add_layer(net, recipe, &recipe == &recipes.back() ? layer_type::output : layer_type::hidden);
    }
    return net;
}

// Keeps link_count equal to the length of the list. net_image writes no other mark of where a
// unit's links end.
void add_link(unit_plan& unit, int source_number, float weight, link_type type) {
    unit.links.push_back({static_cast<std::int16_t>(source_number), type, weight});
    ++unit.record.link_count;
}

void connect_fully(net_plan& net, int from, int to) {
    // The address test matters when `from` and `to` are the same layer: no unit feeds itself, so 3
    // units get 2 links each.
    for (unit_plan& unit : net.layers[to].units)
        for (const unit_plan& source : net.layers[from].units)
            if (&source != &unit)
                add_link(unit, source.record.number, 0);
}

void connect_bias(net_plan& net, int to) {
    for (unit_plan& unit : net.layers[to].units)
        add_link(unit, NN_BIAS_NUMBER, 0);
}

void connect_in_pairs(net_plan& net, int from, int to, link_type type, int first) {
    const nn_layer& sources = net.layers[from].record;
    int source_number = sources.first_number + first;
    for (unit_plan& unit : net.layers[to].units)
        if (holds(sources, source_number))
            add_link(unit, source_number++, 1, type);
}

void scatter_weights(net_plan& net) {
    // Seeding on each call ties the weights to the order of the trainable links alone. One more
    // link shifts the weights of those behind it.
    dos::srand(1);
    for (layer_plan& layer : net.layers)
        for (unit_plan& unit : layer.units)
            for (nn_connection& link : unit.links)
                if (is_trainable(link))
                    link.weight = dos::rand_unit() - 0.5;
}

net_plan plan_feed_forward(learning_rule rule, const std::vector<layer_recipe>& recipes) {
    net_plan net = plan_net(rule, recipes);
    for (int layer = 1; layer < net.record.layer_count; ++layer) {
        connect_fully(net, layer - 1, layer);
        connect_bias(net, layer);
    }
    scatter_weights(net);
    return net;
}

std::string net_image(const net_plan& net) {
    std::string image = nn_start_image(net.record);
    for (const layer_plan& layer : net.layers) {
        nn_append_record(image, layer.record);
        for (const unit_plan& unit : layer.units) {
            nn_append_record(image, unit.record);
            for (const nn_connection& link : unit.links)
                nn_append_record(image, link);
        }
    }
    return image;
}

bool write_net(const net_plan& net, const std::string& file_name) {
    dos::file stream = dos::fopen(file_name, "wb");
    // Closing counts towards success, because buffered bytes may reach the disk only then.
    return stream && dos::write(stream.get(), net_image(net)) && dos::close(std::move(stream));
}
