// Each rule learns a task of its kind, through the public commands alone.

#include "tests/netrt/net_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

class learning : public net_fixture {
protected:
    void expect_answers(const pattern_set& patterns, double tolerance = 0) {
        EXPECT_THAT(worst_miss(patterns), testing::Le(tolerance));
    }

    // The net fails before the training and succeeds after it, and so does its saved copy.
    void expect_to_learn(const net_plan& plan, const pattern_set& patterns, double tolerance = 0) {
        load(plan);
        EXPECT_GT(worst_miss(patterns), tolerance);
        ASSERT_EQ(train(patterns), NN_OK);
        expect_answers(patterns, tolerance);
        expect_same_after_reload(patterns);
    }

    void expect_same_after_reload(const pattern_set& patterns) {
        const std::string image = saved_image();
        const std::vector<values> before = answers(patterns);
        ASSERT_EQ(load_image(image), NN_OK);
        EXPECT_EQ(answers(patterns), before);
    }

    std::vector<values> answers(const pattern_set& patterns) {
        std::vector<values> all_answers;
        for (const pattern& each : patterns)
            all_answers.push_back(answer(each.input));
        return all_answers;
    }

    double worst_miss(const pattern_set& patterns) {
        double worst = 0;
        for (const pattern& each : patterns) {
            const values output = answer(each.input);
            for (std::size_t i = 0; i < output.size(); ++i)
                worst =
                    std::max(worst, std::isnan(output[i]) ? HUGE_VAL : std::abs(output[i] - each.output[i]));
        }
        return worst;
    }
};

// Two points near each of three directions.
const pattern_set clusters = {
    {{1, 0.1, 0}, {1, 0}},   {{0, 1, 0.1}, {0, 1}},   {{0.1, 0, 1}, {1, 1}},
    {{0.9, 0, 0.1}, {1, 0}}, {{0.1, 0.9, 0}, {0, 1}}, {{0, 0.1, 0.9}, {1, 1}},
};

TEST_F(learning, backpropagation_learns_exclusive_or) {
    net_plan plan = plan_typical_net(learning_rule::backprop, {2, 3, 1});
    plan.record.max_cycles = 5000;
    plan.record.error_limit = 0.002F;
    expect_to_learn(plan, xor_patterns, 0.1);
    EXPECT_LT(steps.back().epoch, 5000);
}

TEST_F(learning, perceptron_learns_and_and_or) {
    expect_to_learn(plan_typical_net(learning_rule::perceptron, {2, 0, 2}),
                    {{{0, 0}, {0, 0}}, {{0, 1}, {0, 1}}, {{1, 0}, {0, 1}}, {{1, 1}, {1, 1}}});
}

TEST_F(learning, adaline_learns_not_both) {
    expect_to_learn(plan_typical_net(learning_rule::adaline, {2, 0, 1}),
                    {{{-1, -1}, {1}}, {{-1, 1}, {1}}, {{1, -1}, {1}}, {{1, 1}, {-1}}});
}

TEST_F(learning, madaline_learns_the_majority_of_three) {
    pattern_set patterns;
    for (const double a : {-1, 1})
        for (const double b : {-1, 1})
            for (const double c : {-1, 1})
                patterns.push_back({{a, b, c}, {a + b + c > 0 ? 1.0 : -1.0}});
    expect_to_learn(plan_typical_net(learning_rule::madaline, {3, 3, 1}), patterns);
}

TEST_F(learning, madaline_learns_and_although_its_output_has_a_bias_connection) {
    net_plan plan = plan_typical_net(learning_rule::madaline, {2, 3, 1});
    connect_bias(plan, 2);
    expect_to_learn(plan, {{{-1, -1}, {-1}}, {{-1, 1}, {-1}}, {{1, -1}, {-1}}, {{1, 1}, {1}}});
}

TEST_F(learning, hopfield_net_repairs_damaged_patterns) {
    const values halves = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    const values stripes = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    const pattern_set repairs = {{{1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1}, halves},
                                 {{1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 0}, stripes}};
    load(plan_typical_net(learning_rule::hopfield, {12}));
    EXPECT_EQ(answer(repairs[0].input), repairs[0].input);

    ASSERT_EQ(train({{halves}, {stripes}}), NN_OK);
    expect_answers(repairs);
    expect_same_after_reload(repairs);
}

TEST_F(learning, competitive_learning_gives_each_cluster_its_own_unit) {
    net_plan plan = plan_typical_net(learning_rule::competitive, {3, 0, 3});
    plan.record.max_cycles = 30;
    load(plan);
    ASSERT_EQ(train(clusters), NN_OK);

    const std::vector<values> winners = answers(clusters);
    const std::vector<values> one_each = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    EXPECT_THAT(std::span(winners).first(3), testing::UnorderedElementsAreArray(one_each));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(winners[i + 3], winners[i]);
        const int winner = 4 + (std::find(one_each.begin(), one_each.end(), winners[i]) - one_each.begin());
        EXPECT_THAT(weights_of(winner), is_near(clusters[i].input, 0.1));
    }
    expect_same_after_reload(clusters);
}

TEST_F(learning, counterpropagation_maps_clusters_to_their_targets) {
    expect_to_learn(plan_typical_net(learning_rule::counterprop, {3, 3, 2}), clusters, 0.15);
}

TEST_F(learning, boltzmann_machine_learns_to_cross_two_lines) {
    const pattern_set crossing = {{{1, 0}, {0, 1}}, {{0, 1}, {1, 0}}};
    // Its answers are a matter of chance, so they are counted.
    const auto right_of_100 = [&] {
        int right = 0;
        for (int i = 0; i < 100; ++i)
            right += answer(crossing[i % 2].input) == crossing[i % 2].output;
        return right;
    };
    load(plan_typical_net(learning_rule::boltzmann, {2, 1, 2}));
    EXPECT_LT(right_of_100(), 45);
    ASSERT_EQ(train(crossing), NN_OK);
    const std::string image = saved_image();
    const std::vector<values> weights = {weights_of(6), weights_of(7)};
    EXPECT_GE(right_of_100(), 90);

    ASSERT_EQ(load_image(image), NN_OK);
    EXPECT_THAT(weights, testing::ElementsAre(weights_of(6), weights_of(7)));
    EXPECT_GE(right_of_100(), 90);
}

TEST_F(learning, bam_recalls_three_pairs) {
    expect_to_learn(plan_typical_net(learning_rule::bam, {8, 0, 4}),
                    {{{1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 0}},
                     {{1, 1, 0, 0, 1, 1, 0, 0}, {1, 0, 1, 0}},
                     {{1, 0, 1, 0, 1, 0, 1, 0}, {0, 1, 1, 0}}});
    EXPECT_EQ(answer({0, 1, 1, 1, 0, 0, 0, 0}), (values{1, 1, 0, 0}));
}

TEST_F(learning, rce_grows_until_it_tells_a_centre_from_its_ring) {
    pattern_set patterns;
    for (double x = -2; x <= 2; ++x)
        for (double y = -2; y <= 2; ++y)
            patterns.push_back({{x, y}, std::abs(x) + std::abs(y) <= 1 ? values{1, 0} : values{0, 1}});
    expect_to_learn(plan_typical_net(learning_rule::rce, {2, 0, 2}), patterns);
    EXPECT_THAT(layer(1).unit_count, testing::AllOf(testing::Gt(2), testing::Lt(25)));
}

TEST_F(learning, the_sample_net_knows_the_sample_patterns) {
    ASSERT_EQ(load_file(sample_path("ke.net").c_str()), NN_OK);
    expect_answers(xor_patterns, 0.05);
}

} // namespace
