// Single steps of the learning rules, against figures that are worked out another way.

#include "netrt/recall_state.h"
#include "tests/netrt/net_fixture.h"

#include <cmath>

namespace {

using testing::ElementsAre;

// Each test loads a net with chosen rates, learns a few patterns and compares the weights or radii
// with figures that can be followed by hand.
class rule_steps : public net_fixture {
protected:
    // One epoch is the limit, so each pattern counts once unless a test raises `max_cycles` later.
    // The default `mu` of 0 leaves the momentum out. The plan is taken by value, so the caller's
    // own stays as it was.
    void load_with_rates(net_plan plan, float sigma, float mu = 0) {
        plan.record.max_cycles = 1;
        plan.record.sigma_start = sigma;
        plan.record.mu_start = mu;
        load(plan);
    }

    // A failed assertion leaves only this function and not the test that called it, and it needs
    // the void return type.
    void learn(const pattern_set& patterns) { ASSERT_EQ(train(patterns), NN_OK); }

    // The order is by unit number and then by place in the unit, so two lists taken before and
    // after learning match entry by entry. The pointers hold only as long as the net is not loaded
    // anew.
    std::vector<nn_connection*> all_links() {
        std::vector<nn_connection*> links;
        for (int number = 1; number <= net->unit_count; ++number)
            for (nn_connection& link : links_of(unit(number)))
                links.push_back(&link);
        return links;
    }

    // The slope of half the squared error along one weight.
    double numerical_gradient(nn_connection& link, const pattern& example) {
        // Every trial puts this value back before it returns, so the next trial and the other
        // weights see the net unchanged.
        const float weight = link.weight;
        const auto loss_at = [&](float trial) {
            link.weight = trial;
            const values output = answer(example.input);
            link.weight = weight;
            double loss = 0;
            for (std::size_t i = 0; i < output.size(); ++i)
                loss += std::pow(example.output[i] - output[i], 2) / 2;
            return loss;
        };
        // A central difference: the loss is taken at the same distance on both sides of the
        // weight. A power of two is exact as a float, so the divisor is exact too.
        constexpr float reach = 1.0F / 256;
        return (loss_at(weight + reach) - loss_at(weight - reach)) / (2 * reach);
    }
};

// Three inputs and one output, unit 4, whose weights are 0 and whose last connection is fixed.
net_plan single_unit(learning_rule rule, const layer_recipe& output = {1}) {
    net_plan plan = plan_net(rule, {{3}, output});
    connect_fully(plan, 0, 1);
    // The third weight shows whether a rule heeds the connection type. It has to stay 0 except
    // where the unit's mode is `plain`.
    plan.layers[1].units[0].links[2].type = link_type::fixed;
    return plan;
}

TEST_F(rule_steps, backpropagation_follows_the_numerical_gradient) {
    using enum transfer_function;
    const pattern example = {{0.8, -0.6}, {1, -0.5}};
    for (const transfer_function kind : {linear, logistic, tanh, sine}) {
        net_plan plan = plan_feed_forward(learning_rule::backprop, {{2}, {3, tanh}, {3, kind}, {2, kind}});
        plan.layers[1].record.transfer_p1 = 1.5;
        plan.layers[2].record.transfer_p1 = 2;
        plan.layers[3].record.transfer_p1 = 0.75;
        // Every slope is taken with the last layer's scale, so the gradient is exact if all share it.
        for (layer_plan& each : plan.layers)
            each.record.output_p1 = 1.25;
        load_with_rates(plan, 0.5);

        // The expected weights have to be worked out before `learn`, which changes the weights
        // that the slopes are taken at. The factor 0.5 is the sigma loaded above.
        values expected;
        for (nn_connection* link : all_links())
            expected.push_back(link->weight - 0.5 * numerical_gradient(*link, example));
        learn({example});
        values found;
        for (const nn_connection* link : all_links())
            found.push_back(link->weight);
        EXPECT_THAT(found, is_near(expected, 5e-4)) << static_cast<int>(kind);
    }
}

TEST_F(rule_steps, backpropagation_adds_momentum) {
    load_with_rates(single_unit(learning_rule::backprop), 0.5, 0.25);
    learn({{{1, 0, 0}, {8}}, {{0, 0, 0}, {0}}});
    // The first pattern moves the weight by 0.5 * 8 = 4. The second has no input and no error, so
    // it adds only the momentum, 0.25 * 4 = 1.
    EXPECT_THAT(weights_of(4), ElementsAre(4 + 1, 0, 0));
}

TEST_F(rule_steps, the_mode_decides_which_weights_a_supervised_rule_changes) {
    const auto weights_in_mode = [&](unit_mode mode) {
        load_with_rates(single_unit(learning_rule::adaline, {1, transfer_function::sign}), 0.5);
        unit(4).mode = mode;
        // The error is the target less the net input, 6 - 0, and the step is shared among three
        // connections: 0.5 * 6 / 3 = 1 times each input. Taken from the output of the sign
        // function, -1, the error would be 7.
        learn({{{1, -2, 3}, {6}}});
        return weights_of(4);
    };
    EXPECT_THAT(weights_in_mode(unit_mode::plain), ElementsAre(1, -2, 3));
    EXPECT_THAT(weights_in_mode(unit_mode::typed), ElementsAre(1, -2, 0));
    EXPECT_THAT(weights_in_mode(unit_mode::fixed), ElementsAre(0, 0, 0));
}

TEST_F(rule_steps, a_rule_learns_from_binarized_inputs_on_request) {
    load_with_rates(single_unit(learning_rule::adaline), 0.5);
    ASSERT_EQ(train({{{5, -2, 3}, {6}}}, {.binarize = true}), NN_OK);
    // The inputs 5 and -2 count as 1 and -1, while the target remains 6, so the step is again 0.5
    // * 6 / 3 = 1.
    EXPECT_THAT(weights_of(4), ElementsAre(1, -1, 0));

    // This rule computes the input layer itself.
    load(plan_typical_net(learning_rule::boltzmann, {1, 0, 1}));
    after_step = [this] {
        EXPECT_EQ(unit(1).out, 1);
        return true;
    };
    ASSERT_EQ(train({{{5}, {1}}}, {.binarize = true}), NN_OK);
}

TEST_F(rule_steps, perceptron_corrects_only_a_wrong_side_and_only_from_sources_that_are_on) {
    load_with_rates(single_unit(learning_rule::perceptron), 0.5, 0.25);
    learn({{{1, 1, 1}, {-9}}, {{4, -1, 1}, {6}}, {{1, 1, 1}, {9}}});
    // Only the second pattern is on the wrong side, since a net input of 0 counts as negative. Its
    // step is 0.5 * 6 / 3 = 1 however large the source is, and mu adds a quarter of that.
    EXPECT_THAT(weights_of(4), ElementsAre(6 * 0.5 / 3 + 0.25, 0, 0));
    learn({{{4, 1, 1}, {-1}}});
    // The net input is 1.25 * 4 = 5 and the error -6, which makes -1, or -1.25 with the quarter
    // from mu. Both sources that are on get the same change.
    EXPECT_THAT(weights_of(4), ElementsAre(0, -1.25, 0));
}

TEST_F(rule_steps, madaline_trains_the_least_convinced_of_the_wrong_voters) {
    net_plan plan = plan_net(learning_rule::madaline, {{1}, {4, transfer_function::sign}, {1}});
    const float convictions[] = {0.5, -3, -2, -2};
    for (int i = 0; i < 4; ++i)
        add_link(plan.layers[1].units[i], 1, convictions[i]);
    connect_fully(plan, 1, 2);
    load_with_rates(plan, 0.5);
    learn({{{1}, {0}}, {{1}, {1}}});
    answer({1});
    // With three voters against one the first target is already met. For the second, the voters at
    // -3, -2 and -2 are wrong, and the first of the two nearest to 0 learns: -2 + 0.5 * (1 + 2) =
    // -0.5.
    EXPECT_THAT(all(&nn_unit::net_input, 1), ElementsAre(0.5, -3, -0.5, -2));
    EXPECT_THAT(weights_of(6), testing::Each(0));
}

TEST_F(rule_steps, competitive_learning_moves_winners_and_runners_up_but_no_losers) {
    net_plan plan =
        plan_net(learning_rule::competitive, {{2}, {.units = 4, .output = output_function::k_winners}});
    connect_fully(plan, 0, 1);
    plan.layers[1].record.output_p1 = 3;
    plan.layers[1].units[1].links[0].type = link_type::fixed;
    plan.layers[1].units[2].record.mode = unit_mode::fixed;
    load_with_rates(plan, 0.5);
    // All net inputs are 0, so the ties go to the lower numbers: units 3, 4 and 5 are picked and 6
    // loses. The input has the length 5, so a full move is 0.5 * (3, 4) / 5 = (0.3, 0.4). Unit 4
    // has its first connection fixed, and unit 5 is fixed as a whole.
    learn({{{3, 4}}});
    EXPECT_THAT(weights_of(3), is_near({0.3, 0.4}));
    EXPECT_THAT(weights_of(4), is_near({0, 0.4}));
    EXPECT_THAT(weights_of(5), is_near({0, 0}));
    EXPECT_THAT(weights_of(6), is_near({0, 0}));
}

TEST_F(rule_steps, a_normalised_sum_learns_the_blend_that_it_sees) {
    load_with_rates(single_unit(learning_rule::competitive, {.units = 1,
                                                             .input = input_function::normalized_sum,
                                                             .output = output_function::max_act}),
                    1);
    layer(1).input_p1 = 0.25;
    learn({{{1, 2, 2}}});
    // Sigma is 1, so the weights become the blend itself: 0.75 * (1, 2, 2) / 3 plus a quarter of a
    // uniform vector of length 1.
    const double uniform = 0.25 / std::sqrt(3);
    EXPECT_THAT(weights_of(4), is_near({0.25 + uniform, 0.5 + uniform, 0}));
}

TEST_F(rule_steps, counterpropagation_uses_sigma_inside_and_mu_at_the_output) {
    net_plan plan =
        plan_net(learning_rule::counterprop, {{1}, {.units = 2, .output = output_function::max_act}, {1}});
    connect_fully(plan, 0, 1);
    connect_fully(plan, 1, 2);
    load_with_rates(plan, 0.5, 0.25);
    learn({{{7}, {8}}});
    // The single input 7 is scaled to length 1, which gives 0.5 * 1. At the output only the
    // winner's connection learns, by 0.25 * 8.
    EXPECT_THAT(weights_of(2), ElementsAre(0.5));
    EXPECT_THAT(weights_of(4), ElementsAre(2, 0));
}

TEST_F(rule_steps, hopfield_and_bam_count_agreements) {
    load(plan_typical_net(learning_rule::hopfield, {3}));
    learn({{{1, 1, 0}}, {{0, 0, 0}}});
    // Units 4 and 5 agree in both patterns, which counts 2. Units 4 and 6 differ in the first and
    // agree in the second, which cancels out.
    EXPECT_THAT(weights_of(4), ElementsAre(1, 2, 0));

    // Units 3 and 4 hold the input, and 5 the target.
    net_plan bam = plan_typical_net(learning_rule::bam, {2, 0, 1});
    connect_bias(bam, 2);
    load_with_rates(bam, 0.5);
    learn({{{1, 0}, {0}}, {{0, 0}, {0.5}}});
    // A target of 0.5 counts as on, so units 3 and 5 differ in both patterns, and each time 0.5 is
    // taken off.
    EXPECT_THAT(weights_of(3), ElementsAre(1, -1));
    EXPECT_THAT(weights_of(5), ElementsAre(-1, 0, 1));
    EXPECT_THAT(weights_of(6), ElementsAre(1));
}

TEST_F(rule_steps, hopfield_is_in_training_mode_even_after_an_answer) {
    load(plan_typical_net(learning_rule::hopfield, {1}));
    answer({1});
    // Returning true ends the run, so a recall mode left over from the answer would stop it after
    // the first of the two patterns.
    after_step = [] { return nn_recall_mode; };
    learn({{{1}}, {{0}}});
    EXPECT_EQ(steps.size(), 2);
}

TEST_F(rule_steps, boltzmann_weights_move_by_the_clamped_less_the_free_count) {
    // A ranking makes the first epoch begin with recalls, which must not spoil its clamped phase.
    for (const std::int16_t which : {NN_SELECT_ALL, NN_SELECT_WORST_PERCENT}) {
        // Unit 2 mirrors the input and unit 3 the output. Running free, their biases keep both off.
        net_plan plan = plan_typical_net(learning_rule::boltzmann, {1, 0, 1});
        for (unit_plan& each : plan.layers[1].units)
            add_link(each, NN_BIAS_NUMBER, -1000);
        load_with_rates(plan, 1.5);
        // 100 percent ranks the patterns and still keeps all three, so both rounds of the loop
        // expect the same figures.
        set_options({{100}, {}, NN_ORDER_SEQUENTIAL, which, 'L'});
        learn({{{1}, {1}}, {{1}, {0}}, {{1}, {1}}});

        EXPECT_THAT(weights_of(2), ElementsAre(1, 2 * 1.5 / 3, -1000));
        // Six steps for three patterns, as each is run once clamped and once free.
        EXPECT_THAT(steps.front(), testing::FieldsAre(1, 6, 1, 0));
        EXPECT_THAT(steps.back(), testing::FieldsAre(1, 6, 6, 0));

        // With both always on in the free run, its three steps outweigh the two.
        unit(2).links[2].weight = unit(3).links[1].weight = 1000;
        ASSERT_EQ(train_from_file(), NN_OK);
        // The old weight was 1. Two clamped counts add 2 * 1.5 / 3 and three free ones take off 3
        // * 1.5 / 3, which leaves 0.5.
        EXPECT_THAT(weights_of(2), ElementsAre(1, 1 - 1.5 / 3, 1000));

        // Each epoch counts afresh, so two more take off twice as much.
        net->max_cycles = 2;
        // The mean error has to be below the limit to end a run, so 0 lets both epochs happen. A
        // sigma rate of 1 keeps sigma at 1.5 in the second.
        net->error_limit = 0;
        net->sigma_rate = 1;
        ASSERT_EQ(train_from_file(), NN_OK);
        EXPECT_THAT(weights_of(2), ElementsAre(1, 1 - 3 * 1.5 / 3, 1000));
    }
}

TEST_F(rule_steps, rce_adds_prototypes_and_shrinks_those_that_fire_wrongly) {
    load_with_rates(plan_typical_net(learning_rule::rce, {2, 0, 2}), 1.5);
    learn({{{0, 0}, {1, 0}}, {{3.5, 0}, {0, 1}}});
    // `aux` holds a prototype's radius. The first takes sigma, as there is no other to measure
    // against.
    EXPECT_THAT(all(&nn_unit::aux, 1), ElementsAre(1.5, 3));
    EXPECT_THAT(weights_of(4), ElementsAre(3.5, 0));
    EXPECT_THAT(links_of(unit(6)), ElementsAre(testing::FieldsAre(4, link_type::fixed, 1, 0)));

    // The prototypes and their radii have to outlast the start of this run, and resetting the
    // units would set `aux` to 0.
    ASSERT_EQ(train({{{1.5, 0}, {1, 0}}, {{0, 0}, {0, 0}}}, {.restart = false, .reset_units = false}), NN_OK);
    // The second prototype fires wrongly at the distance 2 and shrinks to 0.99 * 2. The first does
    // so at the distance 0, where even a radius of 0 would still fire, so its radius becomes
    // negative.
    EXPECT_THAT(all(&nn_unit::aux, 1), is_near({-0.1, 1.98}));
}

TEST_F(rule_steps, rce_takes_a_new_radius_from_the_nearest_foreign_prototype) {
    load_with_rates(plan_typical_net(learning_rule::rce, {1, 0, 2}), 1);
    learn({{{0}, {1, 0}}, {{10}, {1, 0}}, {{4}, {0, 1}}});
    // The prototypes at 0 and 10 share a class and keep sigma. The one at 4 lies 4 and 6 away from
    // them and takes the smaller distance.
    EXPECT_THAT(all(&nn_unit::aux, 1), ElementsAre(1, 1, 4));
}

TEST_F(rule_steps, rce_shrinks_a_hamming_radius_by_one) {
    net_plan plan = plan_typical_net(learning_rule::rce, {3, 0, 1});
    plan.layers[1].record.input_kind = input_function::hamming;
    load_with_rates(plan, 3);
    learn({{{0, 0, 0}, {1}}, {{1, 1, 0}, {0}}});
    // The second input differs from the prototype in two places. A radius of 2 would still fire
    // there, so it has to come down to 1.
    EXPECT_THAT(all(&nn_unit::aux, 1), ElementsAre(1));
}

TEST_F(rule_steps, rce_gives_up_on_a_target_that_it_cannot_meet) {
    // A prototype with a negative radius never fires.
    load_with_rates(plan_typical_net(learning_rule::rce, {1, 0, 1}), -1);
    // Every added prototype leaves the target unmet, so only a bound on the additions ends this.
    // Giving up is no error, as `learn` expects `NN_OK`.
    learn({{{0}, {2}}, {{0}, {1}}});
    EXPECT_EQ(layer(1).unit_count, 100);
}

} // namespace
