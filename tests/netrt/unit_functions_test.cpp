// The input, transfer and output functions, each reached by its kind as a net file names it.

#include "netrt/output_functions.h"
#include "netrt/recall_state.h"
#include "netrt/rule_table.h"
#include "tests/netrt/net_fixture.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace {

// Builds nets with a single layer or unit to look at, so that one function at a time decides the
// result. Curves and sums are reached through a whole recall, while output functions are called
// directly on chosen activations.
class unit_functions : public net_fixture {
protected:
    // One unit with a connection from each input, and an input_p1 of 10.
    void load_unit(input_function kind, unit_mode mode, const std::vector<nn_connection>& links) {
        net_plan plan = plan_net(learning_rule::backprop, {{3}, {.units = 1, .input = kind}});
        plan.layers[1].record.input_p1 = 10;
        plan.layers[1].units[0].record.mode = mode;
        for (const nn_connection& link : links)
            add_link(plan.layers[1].units[0], link.source, link.weight, link.type);
        load(plan);
    }

    // One unit whose net input is the net's input.
    void load_curve(transfer_function kind, float gain) {
        net_plan plan = plan_net(learning_rule::backprop, {{1}, {1, kind}});
        connect_in_pairs(plan, 0, 1, link_type::fixed);
        plan.layers[1].record.transfer_p1 = gain;
        load(plan);
    }

    // The outputs of a layer with these activations, where "-" is a loser.
    std::string outputs(const values& acts, bool in_recall) {
        // The activations are set by hand and no recall is run, so the recall mode and the layer's
        // parameters must be put in place before the output function is called.
        for (nn_unit& each : units_of(layer(0)))
            each.act = acts[place_in(layer(0), each)];
        nn_recall_mode = in_recall;
        nn_load_layer_params(layer(0));
        layer(0).output_fn(layer(0));

        std::ostringstream text;
        // A loser has the output -0.0 and a runner-up 0.0. They compare equal, so only the sign
        // bit tells them apart.
        for (const double out : all(&nn_unit::out, 0))
            out == 0 && std::signbit(out) ? text << "- " : text << out << " ";
        return text.str();
    }

    void load_competition(output_function kind, int units, float p1, float p2 = 0) {
        net_plan plan = plan_net(learning_rule::competitive, {{.units = units, .output = kind}});
        // No training run comes first to set the working parameter, so the plan gives it the same
        // value as `output_p1`.
        plan.layers[0].record.work_output = plan.layers[0].record.output_p1 = p1;
        plan.layers[0].record.output_p2 = p2;
        load(plan);
    }
};

// One connection of each type that the sums may treat differently, for the signals 1, 2 and 2.
// With the types heeded, a weighted sum is 1 * 2 + 2 * -1 * 10 = -18: the second is multiplied by
// `input_p1` and the clamped one is left out. With `plain` it is 2 - 2 + 8 = 8. The distances and
// the angle use all three weights as they are.
const std::vector<nn_connection> mixed_links = {
    {1, link_type::trainable, 2}, {2, link_type::scaled, -1}, {3, link_type::clamp, 4}};

TEST_F(unit_functions, input_functions_heed_modes_and_types) {
    using enum input_function;
    struct row {
        input_function kind;
        unit_mode mode;
        double expected;
    };
    // The signals are 1, 2 and 2, so their length is 3; the weights are 2, -1 and 4.
    const row rows[] = {
        {weighted_sum, unit_mode::plain, 2 - 2 + 8},
        {weighted_sum, unit_mode::typed, 2 - 20},
        {weighted_sum, unit_mode::fixed, 2 - 20},
        {weighted_sum, unit_mode::fresh, 0},
        {weighted_product, unit_mode::fresh, 2 * -20},
        {sign_count, unit_mode::plain, 1 - 1 - 1},
        {normalized_sum, unit_mode::plain, 8 / 3.0},
        {normalized_sum, unit_mode::typed, (2 - 2) / 3.0},
        {normalized_sum, unit_mode::fresh, 0},
        {hamming, unit_mode::typed, 1 + 3 + 2},
        {euclid, unit_mode::typed, std::sqrt(1 + 9 + 4)},
        {angle, unit_mode::typed, std::acos(8 / (3 * std::sqrt(21)))},
    };
    for (const row& each : rows) {
        load_unit(each.kind, each.mode, mixed_links);
        EXPECT_THAT(answer({1, 2, 2}), is_near({each.expected})) << "row " << &each - rows;
    }
}

TEST_F(unit_functions, input_functions_are_safe_at_their_edges) {
    load_unit(input_function::hamming, unit_mode::plain, {{1, {}, 2.9F}, {2, {}, 0.5F}, {3, {}, 0}});
    // Signals and weights are cut to whole numbers first: |0 - 2| + |2 - 0| + 0 = 4. With their
    // fractions the sum would be 4.8.
    EXPECT_EQ(answer({0.5, 2.9, 0}), values{4});
    // Values too large for an integer count as 0, so only the first connection differs, by 2.
    EXPECT_EQ(answer({0.5, 1e30, INFINITY}), values{2});

    load_unit(input_function::angle, unit_mode::plain, {{1, {}, 1}, {2, {}, 1}, {3, {}, 1}});
    // A vector without length has no direction, and the cosine is taken as 0, which is a right
    // angle.
    EXPECT_THAT(answer({0, 0, 0}), is_near({std::numbers::pi / 2}));
    EXPECT_EQ(answer({1, 1, 1}), values{0}); // 3 / (√3 · √3) is above 1 in doubles

    load_unit(input_function::normalized_sum, unit_mode::plain, mixed_links);
    // Without a signal the length is 0, and the result must be 0 and not the quotient of two
    // zeros.
    EXPECT_EQ(answer({0, 0, 0}), values{0});
}

TEST_F(unit_functions, normalised_sum_blends_in_a_uniform_vector_while_training) {
    load_unit(input_function::normalized_sum, unit_mode::plain, mixed_links);
    answer({1, 2, 2});
    // Set only after the answer, because a recall sets this mode itself. The function is then
    // called directly and reads both globals.
    nn_recall_mode = false;
    nn_cur_work_input = 0.25;
    // 8 is the sum of signals times weights and 3 the length of the signals. The uniform part is
    // the sum of the weights, 2 - 1 + 4 = 5, over the root of the number of connections.
    EXPECT_DOUBLE_EQ(layer(1).input_fn(unit(4)), 0.75 * 8 / 3 + 0.25 * 5 / std::sqrt(3));
}

TEST_F(unit_functions, transfer_functions_have_their_shapes) {
    using enum transfer_function;
    struct row {
        transfer_function kind;
        values inputs;
        values expected;
    };
    const row rows[] = {
        {linear, {-3}, {-6}},
        {logistic, {-10.5, 0, 0.5, 5, 5.5}, {0, 0.5, 0.7310586, 0.9999546, 1}},
        {tanh, {0.5}, {0.7615942}},
        {sine, {0.5}, {0.8414710}},
        {sign, {-1, 0, 0.1}, {-1, -1, 1}},
        {ramp, {-1, 3}, {0, 6}},
        {step, {0, 0.1}, {0, 1}},
        {threshold, {2, 2.1}, {0, 1}},
        {hold_step, {0, 1, 0, -1, 0}, {0, 1, 1, 0, 0}},
        {radius_test, {3, 3.1}, {1, 0}},
    };
    for (const row& each : rows) {
        // The gain is 2, so a logistic input of 0.5 gives 1 / (1 + exp(-1)) = 0.731. For
        // `threshold` the same parameter is the limit, and an input of exactly 2 is still off.
        load_curve(each.kind, 2);
        // The radius for `radius_test`, which fires up to and including this distance.
        unit(2).aux = 3;
        values found;
        // All inputs of a row go through the same loaded net in this order, since `hold_step`
        // keeps its last output when its input is 0.
        for (const double input : each.inputs)
            found.push_back(answer({input})[0]);
        EXPECT_THAT(found, is_near(each.expected)) << "row " << &each - rows;
    }
}

TEST_F(unit_functions, slopes_are_cut_off_where_the_curves_are_flat) {
    const auto slope = [&](transfer_function kind, double x) {
        load_curve(kind, 2);
        // The slope function gets only x, so the gain has to be loaded as the current layer's
        // parameter first.
        nn_load_layer_params(layer(1));
        return layer(1).transfer_deriv(x);
    };
    EXPECT_GT(slope(transfer_function::logistic, 4.99), 0);
    // With the gain 2 the limits lie at 10 and -20 for the product of gain and input. The logistic
    // slope is 0 from 10 upward, but at -20 it still counts.
    EXPECT_EQ(slope(transfer_function::logistic, 5), 0);
    EXPECT_GT(slope(transfer_function::logistic, -10), 0);
    EXPECT_EQ(slope(transfer_function::logistic, -10.01), 0);
    EXPECT_GT(slope(transfer_function::tanh, -10), 0);
    EXPECT_EQ(slope(transfer_function::tanh, -10.01), 0);
    EXPECT_EQ(slope(transfer_function::ramp, -5), 1);
}

TEST_F(unit_functions, output_functions_pick_winners_and_runners_up) {
    using enum output_function;
    struct row {
        output_function kind;
        float p1, p2;
        values acts;
        std::string in_training, in_recall;
    };
    // With p1 = -2 and p2 = 1 an activation of 3 becomes -5 and one of 1 becomes -1. `max`
    // therefore picks the first 1, `max_act` picks the first 3, and `max_positive` has no winner
    // unless a result is above 0. For `k_winners` the count 2.5 acts as 3, 0 still leaves one
    // winner, and 250 covers the whole layer. Equal values go to the earlier unit, and in recall
    // there are no runners-up.
    const row rows[] = {
        {linear, 2, 1, {1, -2}, "3 -3 ", "3 -3 "},
        {max, -2, 1, {3, 1, 1}, "- -1 - ", "- -1 - "},
        {max_positive, -2, 1, {3, 0.5}, "- - ", "- - "},
        {max_positive, -2, 1, {3, -1, -1}, "- 3 - ", "- 3 - "},
        {max_act, -2, 1, {1, 3, 3}, "- -5 - ", "- -5 - "},
        {angle_window, 0.5, 0, {0.9, 0.5, 0.3}, "1 0 - ", "1 - - "},
        {k_winners, 2, 0, {0.2, 0.8, 0.8, 0.5}, "- 1 0 - ", "- 1 - - "},
        {k_winners, 2.5, 0, {0.2, 0.8, 0.8, 0.5}, "- 1 0 0 ", "- 1 - - "},
        {k_winners, 2, 0, {0.5, 0.5, 0.5}, "1 0 - ", "1 - - "},
        {k_winners, 0, 0, {0.2, 0.8}, "- 1 ", "- 1 "},
        {k_winners, 250, 0, {-5, 0.8}, "0 1 ", "- 1 "},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(&each - rows);
        load_competition(each.kind, static_cast<int>(each.acts.size()), each.p1, each.p2);
        EXPECT_EQ(outputs(each.acts, false), each.in_training);
        EXPECT_EQ(outputs(each.acts, true), each.in_recall);
        load_competition(each.kind, 0, each.p1, each.p2);
        // A layer without units must come through as well, as there is then no winner to look up.
        EXPECT_EQ(outputs({}, false), "");
    }
}

TEST_F(unit_functions, conscience_handicaps_a_winner_only_in_training) {
    load_competition(output_function::conscience, 3, 0.25);
    EXPECT_EQ(outputs({1, 1, 0}, false), "1 - - ");
    // The winner's `aux` rises by p1 and that of the others falls by it. `aux` is taken off the
    // activation in the next competition.
    EXPECT_EQ(all(&nn_unit::aux, 0), (values{0.25, -0.25, -0.25}));
    // The first unit now has 1 - 0.25 = 0.75 and the second 0.6 + 0.25 = 0.85, so the second wins.
    // The recall uses the handicaps but leaves them as they are.
    EXPECT_EQ(outputs({1, 0.6, 0}, true), "- 1 - ");
    EXPECT_EQ(all(&nn_unit::aux, 0), (values{0.25, -0.25, -0.25}));

    load_competition(output_function::conscience, 0, 0.25);
    EXPECT_EQ(outputs({}, false), "");
}

TEST(function_tables, labels_are_in_code_page_437) {
    // Written as byte values, the expected labels do not depend on the encoding of the source. A
    // hex escape takes in every hex digit that follows, so the character after it must not be one.
    EXPECT_STREQ(nn_rule_table[1].labels[1].characters.data(), "\xE5-Rate");
    EXPECT_STREQ(nn_rule_table[1].labels[2].characters.data(), "\xE6");
    EXPECT_STREQ(nn_output_labels[5].label1.characters.data(), "Winkel \xE8");
    EXPECT_STREQ(nn_output_labels[7].label1.characters.data(), "\xEB-Thresh.");
}

} // namespace
