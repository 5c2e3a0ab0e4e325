// What the run time's linked records cost against plain arrays, and how its costs grow. Each benchmark
// reports a ratio of two times that it measures in turn.

#include "bench/stopwatch.h"
#include "netrt/netrt.h"
#include "platform/format.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "tests/support/scratch_folder.h"
#include "tools/typical_nets.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// As matrices with a bias weight in each row, this is 32 * 65 + 10 * 33 = 2410 weights.
constexpr net_size digit_reader = {64, 32, 10};

// Ends the whole benchmark at once, so that a call that failed early can't pass for a fast one.
void must_succeed(int result) {
    if (result != NN_OK)
        std::abort();
}

// Lets unique_ptr hand the net back to the run time. A unique_ptr that holds null never calls it.
struct net_releaser {
    void operator()(nn_net* net) const { nn_release(net); }
};

using loaded_net = std::unique_ptr<nn_net, net_releaser>;

// The result is checked before the pointer gets an owner. The caller owns the net from then on.
loaded_net load(const char* name) {
    nn_net* net = nullptr;
    must_succeed(nn_load(name, &net));
    return loaded_net(net);
}

// The net takes the way through a file because the run time loads by name. A second plan
// overwrites the file of the first.
loaded_net load_plan(const net_plan& plan) {
    write_file("bench.net", net_image(plan));
    return load("bench.net");
}

// The header gives the counts, and the numbers of all patterns follow on the same line. With two
// inputs and one output, a pattern reads " i 0.123 0.456 o 0.789": the mark stands only before the
// first input and the first output.
void write_patterns(const char* name, int count, const net_size& size) {
    std::string text =
        dos::format("muster %d input_elemente %d output_elemente %d", count, size.inputs, size.outputs);
    for (int pattern = 0; pattern < count; ++pattern)
        for (int i = 0; i < size.inputs + size.outputs; ++i)
            text += dos::format("%s %.3f", i == 0 ? " i" : i == size.inputs ? " o" : "", dos::rand_unit());
    write_file(name, text);
}

void train(const loaded_net& net, const char* pattern_name) {
    const auto keep_going = [](std::int16_t, std::int16_t, std::int16_t, double) -> std::int16_t {
        return 0;
    };
    must_succeed(nn_learn(net.get(), pattern_name, keep_going, true, true, false));
}

// A logistic layer as a matrix; the last weight of each row is that of the bias.
struct dense_layer {
    // Row after row, in the order of the units and their links, because compute reads them with
    // one pointer that only moves forward.
    std::vector<float> weights;
    std::vector<float> outputs;

    explicit dense_layer(const layer_plan& layer) : outputs(layer.units.size()) {
        for (const unit_plan& unit : layer.units)
            for (const nn_connection& link : unit.links)
                weights.push_back(link.weight);
    }

    // The pointer isn't reset between units, so each must have exactly one weight per input and
    // then one for the bias. For the hidden layer of digit_reader that is 65 weights a row and
    // 2080 in all. A unit with fewer links would shift all rows after it.
    void compute(const std::vector<float>& inputs) {
        const float* weight = weights.data();
        for (float& output : outputs) {
            double sum = 0;
            for (const double input : inputs)
                sum += input * *weight++;
            output = 1 / (1 + std::exp(-(sum + *weight++)));
        }
        // Nothing may read the outputs of a recall, so these two lines keep the compiler from
        // dropping the work.
        benchmark::DoNotOptimize(outputs.data());
        benchmark::ClobberMemory();
    }
};

// The mode goes to the units of every layer, the input layer included.
net_plan digit_reader_plan(unit_mode mode) {
    net_plan plan = plan_typical_net(learning_rule::backprop, digit_reader);
    for (layer_plan& layer : plan.layers)
        for (unit_plan& unit : layer.units)
            unit.record.mode = mode;
    return plan;
}

// Members are initialised in the order of their declaration, so plan must stay ahead of the two
// layers that copy their weights from it. Layer 0 holds the inputs and needs no matrix. Later
// changes to the plan don't reach the matrices.
struct dense_net {
    net_plan plan;
    std::vector<float> input = std::vector<float>(digit_reader.inputs, 0.25);
    dense_layer hidden{plan.layers[1]};
    dense_layer last{plan.layers[2]};

    void recall(int times) {
        for (int i = 0; i < times; ++i) {
            hidden.compute(input);
            last.compute(hidden.outputs);
        }
    }
};

// The best time of each is the one that other processes disturbed least.
double time_ratio(benchmark::State& state, const std::function<void()>& work,
                  const std::function<void()>& yardstick) {
    // Starting from infinity, the first round always replaces both values.
    double best_work = HUGE_VAL;
    double best_yardstick = HUGE_VAL;
    for ([[maybe_unused]] auto round : state) {
        // The two are timed in turn within each round, so that a change in the machine's speed
        // meets both. Each keeps its own minimum, and the two may come from different rounds.
        best_work = std::min(best_work, seconds_for(work));
        best_yardstick = std::min(best_yardstick, seconds_for(yardstick));
    }
    return best_work / best_yardstick;
}

void recall(benchmark::State& state, unit_mode mode) {
    constexpr int recalls = 200;
    const scratch_folder folder;
    dense_net dense{digit_reader_plan(mode)};
    const loaded_net net = load_plan(dense.plan);
    // The run time takes doubles and the matrices take floats. The input 0.25 is exact in both, so
    // the two nets start from the same numbers.
    const std::vector<double> input(dense.input.begin(), dense.input.end());
    std::vector<double> output(digit_reader.outputs);
    const auto run = [&] {
        for (int i = 0; i < recalls; ++i)
            nn_run(net.get(), input.data(), output.data(), false);
    };

    dos::set_heap_budget({});
    state.counters["times_dense_recall"] = time_ratio(state, run, [&] { dense.recall(recalls); });
    state.counters["allocations"] = dos::heap_in_use().requests;
    // A ratio means something only if both sides compute the same. The tolerance leaves room for
    // the dense outputs being floats, whose neighbours just below 1 are about 6e-8 apart.
    if (std::abs(output[0] - dense.last.outputs[0]) > 1e-6)
        state.SkipWithError("the two nets disagree");
}

// A step's share of the whole command, with the conversion of the pattern file.
void training_step(benchmark::State& state, unit_mode mode) {
    constexpr int patterns = 10;
    constexpr int epochs = 100;
    const scratch_folder folder;
    dense_net dense{digit_reader_plan(mode)};
    // These limits must be set before load_plan, which writes the plan to the file that is loaded.
    // The yardstick does 10 * 100 = 1000 recalls, one for each pattern in each epoch, so training
    // shouldn't stop early because the error is small.
    dense.plan.record.max_cycles = epochs;
    dense.plan.record.error_limit = 0;
    const loaded_net net = load_plan(dense.plan);
    write_patterns("bench.lrn", patterns, digit_reader);

    state.counters["times_dense_recall"] = time_ratio(
        state, [&] { train(net, "bench.lrn"); }, [&] { dense.recall(patterns * epochs); });
}

// Linear growth would be 8.
void loading_16000_units(benchmark::State& state) {
    const scratch_folder folder;
    // The two inputs count as units, so 2 + 15998 makes 16000, eight times the 2000 of the small
    // net.
    write_file("large.net", net_image(plan_typical_net(learning_rule::adaline, {2, 0, 16000 - 2})));
    write_file("small.net", net_image(plan_typical_net(learning_rule::adaline, {2, 0, 2000 - 2})));
    // The net that load returns is destroyed at once, so the time includes its release.
    state.counters["times_2000_units"] = time_ratio(
        state, [] { load("large.net"); }, [] { load("small.net"); });
}

// Growth by n log n would be 10. In both runs most patterns come from the file and not from the cache.
void ranked_epochs_of_32767_patterns(benchmark::State& state) {
    constexpr net_size tiny = {11, 0, 1};
    const scratch_folder folder;
    net_plan plan = plan_typical_net(learning_rule::adaline, tiny);
    plan.record.max_cycles = 3;
    const loaded_net net = load_plan(plan);
    const nn_train_request worst_half = {{50}, {}, NN_ORDER_SEQUENTIAL, NN_SELECT_WORST_PERCENT, 'L'};
    must_succeed(nn_options(net.get(), &worst_half));
    // 32767 is the largest 16-bit signed number and about eight times 4096. With logarithms of 15
    // and 12, n log n grows by 8 * 15 / 12 = 10.
    write_patterns("large.lrn", 32767, tiny);
    write_patterns("small.lrn", 4096, tiny);
    state.counters["times_4096_patterns"] = time_ratio(
        state, [&] { train(net, "large.lrn"); }, [&] { train(net, "small.lrn"); });
}

} // namespace

// Plain units do what the dense loop does. Typed ones also look at the type of every connection.
BENCHMARK_CAPTURE(recall, plain, unit_mode::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recall, typed, unit_mode::typed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(training_step, plain, unit_mode::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(training_step, typed, unit_mode::typed)->Unit(benchmark::kMillisecond);
BENCHMARK(loading_16000_units)->Unit(benchmark::kMillisecond);
BENCHMARK(ranked_epochs_of_32767_patterns)->Unit(benchmark::kMillisecond);
