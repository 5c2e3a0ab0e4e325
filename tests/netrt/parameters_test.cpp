/*
 * Parameters of a net and options of training are set through requests and then read back, from
 * the request itself, the net's fields or the global options. Each test starts from the same net
 * of two layers, which the constructor loads from test.net. The tests cover which field a selector
 * reaches, where the ranges end, and what remains set when only one half of a request is bad.
 */
#include "netrt/train_options.h"
#include "tests/netrt/net_fixture.h"

#include <cctype>
#include <cmath>

namespace {

constexpr float read_back = NN_PARAM_READ_BACK;

class parameters : public net_fixture {
protected:
    // The second layer has kinds that use parameters, so its ranges can be tested; the first keeps
    // the planned defaults.
    parameters() {
        load(plan_net(
            learning_rule::backprop,
            {{1},
             {1, transfer_function::annealed, input_function::normalized_sum, output_function::k_winners}}));
    }

    int set(std::int16_t layer_index, char selector, float value1, float value2) {
        nn_param_request request = {{value1}, value2, layer_index, selector};
        return nn_parameter(net, &request);
    }

    values get(std::int16_t layer_index, char selector) {
        // This value in a field asks for the current number and sets nothing. The answer comes
        // back in the same request.
        nn_param_request request = {{read_back}, read_back, layer_index, selector};
        EXPECT_EQ(nn_parameter(net, &request), NN_OK);
        return {request.value1.real, request.value2};
    }

    static int ask(const nn_train_request& request) { return nn_options(nullptr, &request); }
};

TEST_F(parameters, each_selector_sets_and_reads_its_own_pair) {
    struct row {
        std::int16_t layer;
        char selector;
        // References, so that each row shows what the net holds after the call and not before it.
        const float &p1, &p2;
    };
    const nn_layer& second = layer(1);
    const row rows[] = {
        {NN_WHOLE_NET, '1', net->sigma_start, net->sigma_rate},
        {NN_WHOLE_NET, '2', net->mu_start, net->mu_rate},
        {1, 'I', second.input_p1, second.input_p2},
        {1, 'T', second.transfer_p1, second.transfer_p2},
        {1, 'O', second.output_p1, second.output_p2},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(each.selector);
        EXPECT_EQ(set(each.layer, each.selector, 0.25, 0.125), NN_OK);
        EXPECT_EQ((values{each.p1, each.p2}), (values{0.25, 0.125}));
        // A small letter selects the same pair. Both numbers are exact in a float, so they can be
        // compared with doubles for equality.
        EXPECT_EQ(get(each.layer, static_cast<char>(std::tolower(each.selector))), (values{0.25, 0.125}));
    }
    // The values in use change only when a training starts afresh.
    EXPECT_EQ(net->sigma, 0.5);
    EXPECT_EQ(second.work_output, 1);
}

TEST_F(parameters, negative_limits_read_back) {
    // Here the first value is a whole number, and anything negative asks for a reading. This
    // request sets the cycles to 0 and reads the error limit; the next one does the reverse.
    nn_param_request request = {{.whole = 0}, -1, NN_WHOLE_NET, 'R'};
    EXPECT_EQ(nn_parameter(net, &request), NN_OK);
    EXPECT_EQ(request.value2, 0.01F);

    request = {{.whole = -1}, 0, NN_WHOLE_NET, 'r'};
    EXPECT_EQ(nn_parameter(net, &request), NN_OK);
    EXPECT_EQ(request.value1.whole, 0);
    EXPECT_EQ(net->error_limit, 0);
}

TEST_F(parameters, ranges_include_their_bounds) {
    // The calls in braces run from left to right, so the net keeps what the last one for each
    // selector has set.
    const std::vector accepted = {set(NN_WHOLE_NET, '1', -5, 0), set(NN_WHOLE_NET, '2', 5, 1),
                                  set(1, 'O', 100, 1), set(1, 'T', 0, 0.99999F), set(0, 'O', 2e30F, -2e30F)};
    EXPECT_THAT(accepted, testing::Each(NN_OK));

    // Besides numbers out of range, this has layers that do not exist, as only 0 and 1 do, and
    // selectors that do not fit: 'I' for the whole net and '1' for a layer.
    const std::vector refused = {set(NN_WHOLE_NET, '2', 1, -0.01F),
                                 set(1, 'O', 101, 1),
                                 set(1, 'I', -0.1F, 0),
                                 set(1, 'T', 0, 1),
                                 set(1, 'T', INFINITY, 0),
                                 set(0, 'I', 1, 1),
                                 set(0, 'I', NAN, 0),
                                 set(2, 'O', 1, 0),
                                 set(-2, '1', 1, 0),
                                 set(NN_WHOLE_NET, 'I', 1, 0),
                                 set(0, '1', 1, 0)};
    EXPECT_THAT(refused, testing::Each(NN_ERR_RANGE));

    // The two values are taken one after the other: 7 is stored before 1.01 is refused. The rate
    // is still the 0 that the first accepted call has set.
    EXPECT_EQ(set(NN_WHOLE_NET, '1', 7, 1.01F), NN_ERR_RANGE);
    EXPECT_EQ(get(NN_WHOLE_NET, '1'), (values{7, 0}));
}

TEST_F(parameters, a_layer_that_cannot_cool_cannot_be_heated) {
    // Written straight into the layer, because nn_parameter() refuses a rate of 1.
    layer(1).transfer_p1 = 0;
    layer(1).transfer_p2 = 1;
    // The new temperature is judged together with the rate already stored. Unlike the pair above,
    // nothing is kept: 40 with a rate of 1 would never cool.
    EXPECT_EQ(set(1, 'T', 40, read_back), NN_ERR_RANGE);
    EXPECT_EQ(get(1, 'T'), (values{0, 1}));
    // Sent together with a rate below 1, the same temperature is accepted.
    EXPECT_EQ(set(1, 'T', 40, 0.5), NN_OK);
}

TEST_F(parameters, options_keep_what_was_set_before_a_bad_value) {
    EXPECT_EQ(ask({.selector = 'x'}), NN_ERR_RANGE);
    EXPECT_EQ(ask({.choice = 3, .selector = 'L'}), NN_ERR_RANGE);
    EXPECT_EQ(ask({.choice = -1, .selector = 'N'}), NN_ERR_RANGE);
    // The order is good and is stored; the variant after it is refused. The noise request below
    // does the same.
    EXPECT_EQ(ask({.choice = NN_ORDER_SHUFFLED, .variant = 4, .selector = 'l'}), NN_ERR_RANGE);
    EXPECT_EQ(ask({.choice = NN_NOISE_FLIP, .variant = 4, .selector = 'n'}), NN_ERR_RANGE);
    EXPECT_EQ(nn_pattern_order, NN_ORDER_SHUFFLED);
    EXPECT_EQ(nn_noise_mode, NN_NOISE_FLIP);
    EXPECT_EQ((values{nn_noise_a, nn_noise_b}), (values{-0.5, 0.5}));

    // The options are global and would outlast the net, but a successful load sets them back to
    // their defaults.
    ASSERT_EQ(load_file("test.net"), NN_OK);
    EXPECT_EQ(nn_pattern_order, NN_ORDER_SEQUENTIAL);
    EXPECT_EQ(nn_noise_mode, NN_NOISE_OFF);
}

} // namespace
