/*
 * Checks the training loop apart from any learning rule: the order and choice of patterns, the
 * decay of the rates, the noise, the error limit and the files. `load_spy` replaces the rule by
 * one that only notes the first input, and `with_targets` numbers the patterns, so `learned` reads
 * as a list of pattern numbers. With the bias weight at 0 the net answers 0, and the error of a
 * pattern is its target squared. Options have to be set after `load_spy`, because loading a net
 * drops the earlier ones.
 */
#include "netrt/recall_state.h"
#include "platform/random.h"
#include "tests/netrt/net_fixture.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;

// The first input of each pattern that the rule was called for.
values learned;

// The net answers with its bias weight, which is 0 unless a test changes it. Its rule only takes notes.
class training : public net_fixture {
protected:
    // An error limit of 0 is never undercut, so a run lasts for all its epochs unless a test
    // raises the limit or stops it.
    void load_spy(int epochs, int inputs = 1) {
        net_plan plan = plan_net(learning_rule::adaline, {{inputs}, {1}});
        connect_bias(plan, 1);
        plan.record.max_cycles = epochs;
        plan.record.error_limit = 0;
        load(plan);
        learned.clear();
        net->learn = [](bool) { return learned.emplace_back(nn_input_vector[0]); };
    }

    // Patterns whose inputs are their numbers.
    static pattern_set with_targets(const values& targets, int inputs = 1) {
        pattern_set patterns;
        // The size is read before the new pattern is added, so the numbers start at 1. Every input
        // of a pattern has the same value.
        for (const double target : targets)
            patterns.push_back({values(inputs, patterns.size() + 1), {target}});
        return patterns;
    }

    // All inputs that the net sees in some epochs of one pattern.
    values disturbed(const values& input, int epochs, const nn_train_request& noise) {
        load_spy(epochs, static_cast<int>(input.size()));
        set_options(noise);
        values seen;
        after_step = [&] {
            // After a step the input vector still holds the pattern with its noise. The result has
            // one run of inputs for each epoch, one after the other.
            seen.insert(seen.end(), nn_input_vector, nn_input_vector + input.size());
            return false;
        };
        EXPECT_EQ(train({{input, {0}}}), NN_OK);
        return seen;
    }
};

// `NN_SELECT_WORST_N` takes its count from `.whole`. The percentage and the error limit are given
// as the first member of the value.
nn_train_request selection(std::int16_t order, std::int16_t which = NN_SELECT_ALL, nn_value value = {}) {
    return {value, {}, order, which, 'L'};
}

// The sample must not be empty, as its size is the divisor.
double mean(const values& sample) {
    return std::accumulate(sample.begin(), sample.end(), 0.0) / sample.size();
}

TEST_F(training, reports_every_step_until_the_epochs_are_used_up) {
    load_spy(2);
    ASSERT_EQ(train(with_targets({3, -1})), NN_OK);
    EXPECT_THAT(steps, ElementsAre(FieldsAre(1, 2, 1, 9), FieldsAre(1, 2, 2, 1), FieldsAre(2, 2, 1, 9),
                                   FieldsAre(2, 2, 2, 1)));
    EXPECT_THAT(learned, ElementsAre(1, 2, 1, 2));

    // Even with a limit of 0 one epoch is run. The list of steps starts afresh with each run, so
    // it has 2 entries and not 6.
    net->max_cycles = 0;
    ASSERT_EQ(train_from_file(), NN_OK);
    EXPECT_EQ(steps.size(), 2);
}

TEST_F(training, ends_when_the_mean_error_is_below_the_limit) {
    load_spy(3);
    // The errors 9 and 1 have the mean 5, which is not below 5, so all three epochs are run.
    net->error_limit = 5;
    ASSERT_EQ(train(with_targets({3, -1})), NN_OK);
    EXPECT_EQ(steps.back().epoch, 3);
    net->error_limit = 5.001F;
    ASSERT_EQ(train_from_file(), NN_OK);
    EXPECT_EQ(steps.back().epoch, 1);
}

TEST_F(training, rates_decay_after_each_epoch_and_start_afresh_on_request) {
    load_spy(2);
    net->sigma_start = 8;
    net->mu_start = 16;
    net->sigma_rate = 0.5;
    net->mu_rate = 0.25;
    nn_layer& last = layer(1);
    last.input_p2 = 2;
    last.transfer_p2 = 3;
    last.output_p2 = 4;
    const auto state_after = [&](const training_flags& flags) {
        unit(2).aux = 7;
        EXPECT_EQ(train(with_targets({1, 1}), flags), NN_OK);
        return values{net->sigma,         net->mu,          last.work_input,
                      last.work_transfer, last.work_output, unit(2).aux};
    };
    // Two epochs give 8 * 0.5 * 0.5 = 2 for sigma and 16 * 0.25 * 0.25 = 1 for mu. The working
    // parameters are multiplied by their p2 twice: 4, 9 and 16.
    EXPECT_THAT(state_after({}), ElementsAre(2, 1, 4, 9, 16, 0));

    // Ends each of the following runs after its first step. The rates still decay once, as after a
    // full epoch.
    after_step = [] { return true; };
    EXPECT_THAT(state_after({.restart = false, .reset_units = false}), ElementsAre(1, 0.25, 8, 27, 64, 7));
    EXPECT_EQ(steps.size(), 1);
    // The two flags are independent. Here sigma and mu decay further from 1 and 0.25, while the
    // working parameters begin again and `aux` is cleared.
    EXPECT_THAT(state_after({.restart = false}), ElementsAre(0.5, 0.0625, 2, 3, 4, 0));
    // The other way round, sigma and mu begin again at 8 and 16, and the working parameters go on
    // from 2, 3 and 4.
    EXPECT_THAT(state_after({.reset_units = false}), ElementsAre(4, 4, 4, 9, 16, 7));
}

TEST_F(training, only_backpropagation_carries_its_momentum_into_the_next_run) {
    const auto momentum_after = [&](learning_rule rule, bool restart) {
        load_spy(1);
        // Changed after loading, so the noting rule stays in place and nothing but the start of
        // the run can touch `last_change`.
        net->rule = rule;
        unit(2).links->last_change = 1;
        EXPECT_EQ(train(with_targets({1}), {.restart = restart}), NN_OK);
        return unit(2).links->last_change;
    };
    EXPECT_EQ(momentum_after(learning_rule::backprop, false), 1);
    EXPECT_EQ(momentum_after(learning_rule::backprop, true), 0);
    EXPECT_EQ(momentum_after(learning_rule::adaline, false), 0);
}

// With the seed 1 the draws are 16838, 5758, 10113, 17515, 31051, 5627, 23010 and 7419.
TEST_F(training, shuffled_and_random_orders_are_seeded_by_the_clock) {
    load_spy(2);
    // A different seed beforehand, so the expected order appears only if the run seeds the
    // generator itself.
    dos::srand(99);
    set_options(selection(NN_ORDER_SHUFFLED));
    ASSERT_EQ(train(with_targets({0, 0, 0, 0})), NN_OK);
    // Each epoch starts from 1, 2, 3, 4 and swaps each place with itself or a later one, by a draw
    // scaled to the places left. 16838 * 4 / 32768 is 2, which swaps 1 and 3, and the next two
    // draws give 0. In the second epoch 17515 gives 2 and 31051 * 3 / 32768 gives 2 again, which
    // leads to 3, 4, 1, 2.
    EXPECT_THAT(learned, ElementsAre(3, 2, 1, 4, 3, 4, 1, 2));

    learned.clear();
    set_options(selection(NN_ORDER_RANDOM));
    ASSERT_EQ(train_from_file(), NN_OK);
    // Each draw is scaled to the four patterns: 16838 * 4 / 32768 is 2, the third pattern, and
    // 5758 gives 0, the first.
    EXPECT_THAT(learned, ElementsAre(3, 1, 2, 3, 4, 1, 3, 1));
}

TEST_F(training, random_order_takes_its_length_from_the_selection_but_cannot_rank) {
    load_spy(1);
    set_options(selection(NN_ORDER_SEQUENTIAL, NN_SELECT_WORST_N, {.whole = 5}));
    // The second request leaves the count of 5 in force, so two patterns make five steps. Without
    // a ranking none of them is learned.
    set_options(selection(NN_ORDER_RANDOM));
    ASSERT_EQ(train(with_targets({1, 1})), NN_OK);
    EXPECT_THAT(steps.back(), FieldsAre(1, 5, 5, 1));
    EXPECT_TRUE(learned.empty());
}

TEST_F(training, selections_learn_only_the_worse_patterns) {
    const auto selected = [&](const nn_train_request& request) {
        load_spy(1);
        set_options(request);
        // The errors are 4, 1, 9, 4 and 4. Among equals the lower number is taken, and a
        // sequential order keeps the chosen ones in the order of the file.
        EXPECT_EQ(train(with_targets({2, 1, 3, 2, 2})), NN_OK);
        return learned;
    };
    EXPECT_THAT(selected(selection(NN_ORDER_SEQUENTIAL, NN_SELECT_WORST_N, {.whole = 3})),
                ElementsAre(1, 3, 4));
    EXPECT_THAT(selected(selection(NN_ORDER_SHUFFLED, NN_SELECT_WORST_N, {.whole = 1})), ElementsAre(3));
    // 59 percent of five patterns is 2.95, and the fraction is dropped. A percentage beyond 100
    // takes every pattern.
    EXPECT_THAT(selected(selection(NN_ORDER_SEQUENTIAL, NN_SELECT_WORST_PERCENT, {59})), ElementsAre(1, 3));
    EXPECT_THAT(selected(selection(NN_ORDER_SEQUENTIAL, NN_SELECT_WORST_PERCENT, {1e30F})),
                testing::SizeIs(5));
    // The errors of exactly 4 are not above the limit, so only the 9 remains.
    EXPECT_THAT(selected(selection(NN_ORDER_SEQUENTIAL, NN_SELECT_ABOVE, {4})), ElementsAre(3));
}

TEST_F(training, loading_a_net_drops_the_earlier_selection) {
    load_spy(1);
    set_options(selection(NN_ORDER_SEQUENTIAL, NN_SELECT_WORST_N, {.whole = 1}));
    load_spy(1);
    ASSERT_EQ(train(with_targets({0, 2, 1})), NN_OK);
    EXPECT_THAT(learned, ElementsAre(1, 2, 3));
}

TEST_F(training, the_ranking_follows_the_errors_from_the_third_epoch_on) {
    load_spy(3);
    set_options(selection(NN_ORDER_SEQUENTIAL, NN_SELECT_WORST_N, {.whole = 1}));
    after_step = [&] {
        // Once the weight is 9 the errors are 64, 81 and 0 in place of 1, 0 and 81, so the worst
        // pattern changes from 3 to 2. The second epoch still goes by the old ranking.
        unit(2).links->weight = 9;
        return false;
    };
    ASSERT_EQ(train(with_targets({1, 0, 9})), NN_OK);
    EXPECT_THAT(learned, ElementsAre(3, 3, 2));
}

TEST_F(training, ranks_the_largest_number_of_patterns) {
    load_spy(1);
    // 32767 is the largest number that a signed 16-bit integer holds. Two patterns have the error
    // 4, and the third place goes to the lowest number among those with 1.
    values targets(32767, 1);
    targets[32766] = targets[20000] = 2;
    set_options(selection(NN_ORDER_SEQUENTIAL, NN_SELECT_WORST_N, {.whole = 3}));
    ASSERT_EQ(train(with_targets(targets)), NN_OK);
    EXPECT_THAT(learned, ElementsAre(1, 20001, 32767));
}

TEST_F(training, uniform_and_gaussian_noise_have_their_distributions) {
    const values uniform = disturbed({10, 10}, 2000, {{-1}, {3}, NN_NOISE_UNIFORM, 0, 'N'});
    // The noise comes in thousandths of the range from -1 to 3. The first draw, 16838 * 1001 /
    // 32768, gives 514 of them, and both ends of the range can be reached.
    EXPECT_NEAR(uniform[0], 10 - 1 + 4 * 0.514, 1e-12);
    EXPECT_EQ(*std::min_element(uniform.begin(), uniform.end()), 9);
    EXPECT_EQ(*std::max_element(uniform.begin(), uniform.end()), 13);

    values gaussian = disturbed({10, 10}, 2000, {{2}, {3}, NN_NOISE_GAUSS, 0, 'N'});
    // Here the first value is the deviation and the second the mean, which is added to the input
    // of 10. This has to be checked before the loop overwrites the sample with squared deviations.
    EXPECT_NEAR(mean(gaussian), 13, 0.1);
    for (double& value : gaussian)
        value = (value - 13) * (value - 13);
    EXPECT_NEAR(std::sqrt(mean(gaussian)), 2, 0.1);
}

TEST_F(training, flip_noise_keeps_to_its_probability_and_its_budget) {
    const auto flips = [](float probability, std::int16_t most, std::int16_t kind) {
        return nn_train_request{{probability}, {.whole = most}, NN_NOISE_FLIP, kind, 'N'};
    };
    // Two flips are allowed in each step, so the third input is left alone. The second epoch gives
    // the same result, so it starts from the undisturbed pattern with a full budget.
    EXPECT_THAT(disturbed({0, 5, 5}, 2, flips(1, 2, NN_FLIP_INVERT)), ElementsAre(1, 0, 5, 1, 0, 5));
    EXPECT_THAT(disturbed({0, 5}, 1, flips(1, 2, NN_FLIP_ZERO)), Each(0));
    EXPECT_THAT(disturbed({0, 5}, 1, flips(1, 2, NN_FLIP_ONE)), Each(1));
    EXPECT_NEAR(mean(disturbed({5}, 2000, flips(1, 1, NN_FLIP_RANDOM))), 0.5, 0.04);
    EXPECT_NEAR(mean(disturbed({0}, 2000, flips(0.2F, 1, NN_FLIP_ONE))), 0.2, 0.04);
}

TEST_F(training, patterns_beyond_the_cache_come_from_the_file_while_it_can_be_read) {
    // The cache has room for two of these.
    constexpr int inputs = 4000;
    load_spy(2, inputs);
    ASSERT_EQ(train(with_targets({1, 2, 3, 4}, inputs)), NN_OK);
    EXPECT_THAT(learned, ElementsAre(1, 2, 3, 4, 1, 2, 3, 4));
    EXPECT_EQ(steps.back().error, 16);

    after_step = [] {
        // Emptied after the first step, the file can no longer give the third pattern. The two
        // cached ones are still learned, so the run fails after two steps.
        fs::resize_file("crx_patt.tmp", 0);
        return false;
    };
    EXPECT_EQ(train_from_file(), NN_ERR_FILE);
    EXPECT_EQ(steps.size(), 2);
    // The temporary file is removed after a failed run as well.
    EXPECT_THAT(folder.names(), ElementsAre("patterns.lrn", "test.net"));
}

TEST_F(training, the_temporary_file_is_new_and_lies_where_the_environment_says) {
    const std::string place(200, 'd');
    const fs::path temporary = place + "/crx_patt.tmp";
    const scoped_variable path("CRX_PATH", (place + "\\").c_str());
    load_spy(1);
    // The directory does not exist yet, so the file cannot be created.
    EXPECT_EQ(train(with_targets({1})), NN_ERR_FILE);

    fs::create_directory(place);
    write_file("victim", "precious");
    // A link already has the name of the temporary file. It has to be replaced and not written
    // through, or the file that it points to would lose its text.
    fs::create_symlink("../victim", temporary);
    // Stops the run early if the name is not a regular file of its own, so the two steps below
    // show that it was one both times.
    after_step = [&] { return !fs::is_regular_file(fs::symlink_status(temporary)); };
    ASSERT_EQ(train(with_targets({1, 1})), NN_OK);
    EXPECT_EQ(steps.size(), 2);
    EXPECT_EQ(read_file("victim"), "precious");
    EXPECT_TRUE(fs::is_empty(place));
}

TEST_F(training, refuses_patterns_that_are_missing_or_do_not_fit) {
    load_spy(1);
    EXPECT_EQ(train_from_file(), NN_ERR_FILE);
    EXPECT_EQ(train(xor_patterns), NN_ERR_DIMENSIONS);
    // A header that promises one pattern but has none after it. The text further down begins a
    // pattern and breaks off, which is a different error.
    write_file("patterns.lrn", "muster 1 input_elemente 1 output_elemente 1");
    EXPECT_EQ(train_from_file(), NN_ERR_NO_PATTERNS);
    write_file("patterns.lrn", "muster 1 input_elemente 1 output_elemente 1 i");
    EXPECT_EQ(train_from_file(), NN_ERR_COMPONENT);
    EXPECT_THAT(folder.names(), ElementsAre("patterns.lrn", "test.net"));
}

TEST_F(training, refuses_a_net_that_lacks_the_layers_of_its_rule) {
    for (std::int16_t number = 1; number <= 10; ++number) {
        const learning_rule rule{number};
        load(plan_net(rule, {{1}}));
        EXPECT_EQ(train(with_targets({1})), NN_ERR_DIMENSIONS) << number;

        // These two rules need a layer between input and output, so two layers are refused for
        // them and are enough for the others.
        const bool needs_three = rule == learning_rule::boltzmann || rule == learning_rule::rce;
        load(plan_net(rule, {{1}, {1}}));
        EXPECT_EQ(train(with_targets({1})), needs_three ? NN_ERR_DIMENSIONS : NN_OK) << number;
    }
}

} // namespace
