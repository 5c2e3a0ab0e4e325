// For each learning rule, an untrained net with the layers that the rule expects.
#pragma once

#include "tools/net_builder.h"

// A rule ignores the sizes that it has no use for. A Hopfield net has as many outputs as inputs.
struct net_size {
    int inputs;
    int hidden;
    int outputs;
};

net_plan plan_typical_net(learning_rule rule, const net_size& size);
