/*
 * Ties each learning rule to its learning function and to the starting values and labels that
 * tools use. A rule is looked up by its row number, so rows can't be reordered without changing
 * the rules' kinds. The header's extern declaration gives the constexpr table external linkage.
 */
#include "netrt/rule_table.h"

#include "netrt/associative_rules.h"
#include "netrt/boltzmann_rule.h"
#include "netrt/competitive_rules.h"
#include "netrt/rce_rule.h"
#include "netrt/supervised_rules.h"

namespace {

using labels = std::array<nn_label, 4>;

// A label's place decides which parameter it names: sigma, its rate, mu, its rate. Places left out
// at the end are value-initialized.
constexpr labels no_labels = {};
constexpr labels sigma_only = {U"σ"};
constexpr labels sigma_and_rate = {U"σ", U"σ-Rate"};
// The second place must be filled to bring µ to the third; without it, µ would name sigma's rate.
constexpr labels sigma_and_mu = {U"σ", U"", U"µ"};
constexpr labels all_four = {U"σ", U"σ-Rate", U"µ", U"µ-Rate"};
// RCE keeps the radius for a new prototype in sigma, hence the different label.
constexpr labels radius_only = {U"Radius"};

} // namespace

// clang-format off
constexpr std::array<nn_rule_entry, NN_RULE_ROWS> nn_rule_table = {{
    {},
    //                        limit    cycles sigma rate  mu    rate
    {U"Backpropagation",      0.01,    1000,  0.5,  1,    0.9,  1,    all_four,       nn_learn_backprop},
    {U"Perceptron",           0.01,    1000,  0,    0,    0.05, 1,    sigma_and_mu,   nn_learn_perceptron},
    {U"Adaline",              0.01,    1000,  0.1,  1,    0,    0,    sigma_only,     nn_learn_adaline},
    {U"Madaline",             0.01,    1000,  1,    1,    0,    0,    sigma_only,     nn_learn_madaline},
    {U"Hopfield",             0,       1,     0,    0,    0,    0,    no_labels,      nn_learn_hopfield},
    {U"Competitive Learning", 0,       1000,  0.7,  0.95, 0,    0,    sigma_and_rate, nn_learn_competitive},
    {U"Counterpropagation",   0.01,    1000,  0.7,  0.95, 0.1,  0.95, all_four,       nn_learn_counterprop},
    {U"Boltzmann-Maschine",   0,       20,    1.5,  0.9,  0,    0,    sigma_and_rate, nn_learn_boltzmann},
    {U"Bam",                  0,       1,     1,    1,    0,    0,    sigma_only,     nn_learn_bam},
    {U"RCE",                  0.00001, 1000,  1,    1,    0,    0,    radius_only,    nn_learn_rce},
}};
// clang-format on
