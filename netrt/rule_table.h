// The ten learning rules. A rule's kind is its row; row 0 is empty. All but the learning function is there
// for tools that build nets.
#pragma once

#include "netrt/fixed_text.h"
#include "netrt/net.h"

#include <array>

struct nn_rule_entry {
    nn_fixed_text<30> name;
    double error_limit;
    double max_cycles;
    double sigma;
    double sigma_rate;
    double mu;
    double mu_rate;
    std::array<nn_label, 4> labels; // of sigma, its rate, mu and its rate
    nn_learn_fn learn;
};

constexpr std::size_t NN_RULE_ROWS = 11;
extern const std::array<nn_rule_entry, NN_RULE_ROWS> nn_rule_table;
