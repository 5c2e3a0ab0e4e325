/*
 * Runs whole recalls on small nets and checks the answers, the number of updates and the units
 * that take part in them. `watch_layer` puts a noting input function in place of a layer's own,
 * and the notes gather in one vector that the tests here share. A test therefore loads its net
 * first, then watches its layers, and then asks for an answer. Where chance decides, the tests
 * count updates, fix the net input or leave the hidden unit open.
 */
#include "netrt/input_functions.h"
#include "platform/memory.h"
#include "tests/netrt/net_fixture.h"

#include <set>

namespace {

using testing::ElementsAre;

std::vector<int> computed_units;

class recall : public net_fixture {
protected:
    // Notes in `computed_units` whose net input is computed from now on.
    void watch_layer(int index) {
        // A second watch drops the notes of the first, so all layers are watched before the recall
        // starts.
        computed_units.clear();
        layer(index).input_fn = [](const nn_unit& unit) {
            computed_units.push_back(unit.number);
            return nn_in_weighted_sum(unit);
        };
    }
};

TEST_F(recall, binarises_as_the_rule_needs_it) {
    const values input = {-0.5, 0, 0.25};
    const values zero_one = {0, 0, 1};
    const values bipolar = {-1, -1, 1};
    const values by_rule[] = {input, zero_one, bipolar,  bipolar,  zero_one,
                              input, input,    zero_one, zero_one, zero_one};
    for (std::int16_t rule = 1; rule <= 10; ++rule) {
        load(plan_net(learning_rule{rule}, {{3}}));
        EXPECT_EQ(answer(input, true), by_rule[rule - 1]) << rule;
        EXPECT_EQ(answer(input, false), input) << rule;
    }
}

TEST_F(recall, needs_no_memory) {
    for (std::int16_t rule = 1; rule <= 10; ++rule) {
        load(plan_typical_net(learning_rule{rule}, {2, 2, 2}));
        dos::set_heap_budget({});
        answer({1, 0});
        EXPECT_EQ(dos::heap_in_use().requests, 0) << rule;
    }
}

TEST_F(recall, a_bam_pair_resonates_until_a_layer_stays_as_it_is) {
    net_plan plan = plan_typical_net(learning_rule::bam, {1, 0, 1});
    plan.layers[1].units[0].links[1].weight = 1;
    plan.layers[2].units[0].links[0].weight = 1;
    load(plan);
    watch_layer(1);
    watch_layer(2);
    EXPECT_EQ(answer({1}), values{1});
    // Unit 3 changes, unit 2 then does not, and the recall ends there.
    EXPECT_THAT(computed_units, ElementsAre(3, 2));
    answer({1});
    EXPECT_THAT(computed_units, ElementsAre(3, 2, 3));

    // Now each contradicts the other for ever.
    unit(2).links[1].weight = -1;
    // This only has to clear the notes, since layer 2 is still watched. Two units in 1000 rounds
    // then give 2000 notes.
    watch_layer(1);
    answer({0});
    EXPECT_EQ(computed_units.size(), 2 * 1000);
}

TEST_F(recall, a_bam_layer_without_a_partner_is_computed_alone) {
    net_plan plan = plan_net(learning_rule::bam, {{1}, {1}});
    plan.layers[1].record.ordinal = 1;
    add_link(plan.layers[1].units[0], 1, 3);
    load(plan);
    EXPECT_EQ(answer({2}), values{6});
}

TEST_F(recall, a_stochastic_layer_anneals_and_then_makes_four_updates_a_unit) {
    load(plan_typical_net(learning_rule::hopfield, {5}));
    watch_layer(1);
    answer({1, 0, 1, 0, 0});
    EXPECT_EQ(computed_units.size(), 4 * 5);

    // 1, 1/2, ... 1/128 are above the temperature at which the layer is frozen.
    layer(1).transfer_p1 = 1;
    layer(1).transfer_p2 = 0.5;
    watch_layer(1);
    answer({1, 0, 1, 0, 0});
    // The eight temperatures from 1 down to 1/128 cost one update each, and the frozen layer of
    // five units then takes its 20.
    EXPECT_EQ(computed_units.size(), 8 + 4 * 5);
}

TEST_F(recall, a_warm_unit_is_on_with_the_logistic_probability) {
    load(plan_typical_net(learning_rule::hopfield, {1}));
    layer(1).transfer_p1 = 2;
    layer(1).transfer_p2 = 0;
    // Only the one warm update has a net input, so the cold ones keep what it decides.
    layer(1).input_fn = [](const nn_unit& unit) { return unit.net_input == 5 ? 2.0 : 0.0; };
    double on = 0;
    for (int i = 0; i < 4000; ++i) {
        // Marks the first update: it finds 5 and returns 2, which replaces the 5, so the later
        // updates return 0. At the temperature 2 the probability is 1 / (1 + exp(-2 / 2)) = 0.731.
        unit(2).net_input = 5;
        on += answer({0})[0];
    }
    EXPECT_NEAR(on / 4000, 0.731, 0.02);
}

TEST_F(recall, each_phase_of_a_boltzmann_machine_holds_its_mirrors) {
    // Units 3 and 4 mirror the inputs, 5 is hidden, 6 and 7 mirror the outputs.
    load(plan_typical_net(learning_rule::boltzmann, {2, 1, 2}));
    net->max_cycles = 1;
    watch_layer(1);
    std::vector<std::set<int>> free_units;
    std::vector<values> states;
    after_step = [&] {
        free_units.emplace_back(computed_units.begin(), computed_units.end());
        states.push_back(all(&nn_unit::act, 1));
        computed_units.clear();
        return false;
    };
    ASSERT_EQ(train({{{0, 1}, {1, 0}}}), NN_OK);
    answer({1, 0});
    // A recall reports no step, so its notes are taken by hand.
    after_step();

    EXPECT_THAT(free_units, ElementsAre(ElementsAre(5), ElementsAre(3, 4, 5, 6, 7), ElementsAre(5, 6, 7)));
    EXPECT_THAT(states[0], ElementsAre(0, 1, testing::_, 1, 0));
}

} // namespace
