#include "netrt/first_call.h"
#include "tests/netrt/net_fixture.h"

namespace {

using command = net_fixture;

std::int16_t keep_going(std::int16_t, std::int16_t, std::int16_t, double) { return 0; }

TEST_F(command, refuses_unknown_numbers_and_bad_handles) {
    for (const int number : {-1, 0, 10})
        EXPECT_EQ(nn_command(nullptr, number), 7);

    nn_net impostor{.magic = 4712};
    for (const int number : {2, 3, 5, 6, 8}) {
        EXPECT_EQ(nn_command(nullptr, number), 6) << number;
        EXPECT_EQ(nn_command(&impostor, number), 6) << number;
    }
    EXPECT_EQ(nn_command(&impostor, NN_CMD_CONVERT), 6);
}

TEST_F(command, refuses_null_pointers_and_empty_names) {
    load(plan_typical_net(learning_rule::backprop, {1, 1, 1}));
    nn_net* other = net;
    double value = 1;
    dos::file stream;
    std::int16_t number = 0;

    const std::vector<int> with_null = {
        nn_load(nullptr, &other),
        nn_load("test.net", nullptr),
        nn_save(net, nullptr),
        nn_run(net, nullptr, &value, false),
        nn_run(net, &value, nullptr, false),
        nn_version(nullptr),
        nn_learn(net, nullptr, keep_going, true, true, false),
        nn_learn(net, "a", nullptr, true, true, false),
        nn_convert(net, nullptr, "b", &stream, &number, &number, &number),
        nn_convert(net, "a", nullptr, &stream, &number, &number, &number),
        nn_convert(net, "a", "b", nullptr, &number, &number, &number),
        nn_convert(net, "a", "b", &stream, nullptr, &number, &number),
        nn_convert(net, "a", "b", &stream, &number, nullptr, &number),
        nn_convert(net, "a", "b", &stream, &number, &number, nullptr),
        nn_parameter(net, nullptr),
        nn_options(net, nullptr),
    };
    EXPECT_THAT(with_null, testing::Each(10));
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(unit(1).net_input, 0);

    const std::vector<int> with_empty_name = {
        nn_load("", &other),
        nn_save(net, ""),
        nn_learn(net, "", keep_going, true, true, false),
        nn_convert(net, "", "b", &stream, &number, &number, &number),
    };
    EXPECT_THAT(with_empty_name, testing::Each(4));
}

TEST_F(command, tells_its_version) {
    char banner[NN_VERSION_SIZE];
    ASSERT_EQ(nn_version(banner), NN_OK);
    EXPECT_STREQ(banner, "Lernwerk network run time V1.0 (c) 2026 Lernwerk Authors");
}

TEST_F(command, keeps_two_nets_apart) {
    nn_net* sample = nullptr;
    ASSERT_EQ(nn_load(sample_path("ke.net").c_str(), &sample), NN_OK);
    net_plan doubler = plan_net(learning_rule::adaline, {{1}, {1}});
    add_link(doubler.layers[1].units[0], 1, 2);
    load(doubler);

    const double input[] = {0, 1};
    double output = 0;
    EXPECT_EQ(nn_command(sample, NN_CMD_RECALL, input, &output, 0), NN_OK);
    EXPECT_NEAR(output, 1, 0.05);
    EXPECT_EQ(nn_release(sample), NN_OK);
    EXPECT_EQ(answer({3}), values{6});
}

TEST_F(command, does_no_harm_to_a_net_without_layers) {
    load(plan_net(learning_rule::backprop, {}));
    double value = 5;
    EXPECT_EQ(nn_run(net, &value, &value, true), NN_OK);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(train(xor_patterns), NN_OK);
    EXPECT_TRUE(steps.empty());

    dos::file stream;
    std::int16_t inputs = 0, outputs = 0, count = 0;
    EXPECT_EQ(nn_convert(net, "patterns.lrn", "b", &stream, &inputs, &outputs, &count), NN_ERR_DIMENSIONS);
}

TEST_F(command, writes_the_credits_only_when_asked_at_the_first_call) {
    const scoped_variable unset("LERNWERK_ABOUT", nullptr);
    nn_first_call = true;
    nn_command(nullptr, 0);
    const scoped_variable set("LERNWERK_ABOUT", "");
    nn_command(nullptr, 0);
    EXPECT_TRUE(folder.names().empty());

    nn_first_call = true;
    nn_command(nullptr, 0);
    EXPECT_EQ(read_file("netrt-about.txt"),
              "Lernwerk's neural network run time\nWritten by the Lernwerk Authors.\n");
}

} // namespace
