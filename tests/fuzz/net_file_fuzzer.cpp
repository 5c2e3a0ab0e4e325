// Loads any bytes as a net file. What loads must recall, train and save, and its saved copy must load.
// Its files go into the current folder.

#include "netrt/net.h"
#include "platform/format.h"
#include "platform/memory.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_pc.h"
#include "tools/typical_nets.h"

#include <cstdlib>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

// Enough for any file of the fuzzer's, but an RCE net soon stops growing.
constexpr std::size_t heap_bytes = 40'000;

void require(bool condition) {
    if (!condition)
        std::abort();
}

// An annealing that ends after a billion updates is sound, but of no use here.
void hasten_annealing(nn_net& net) {
    constexpr float slowest_rate = 0.9F;
    for (nn_layer& layer : layers_of(net))
        if (layer.transfer_p2 > slowest_rate && layer.transfer_p2 < 1)
            layer.transfer_p2 = slowest_rate;
}

std::string vector_text(const char* keyword, int length, int shift) {
    std::string text = keyword;
    for (int i = 0; i < length; ++i)
        text += dos::format(" %d ", (i + shift) % 3 - 1);
    return text;
}

std::string patterns_for(const nn_net& net) {
    const int inputs = net.first_layer ? net.first_layer->unit_count : 0;
    const int outputs = net.last_layer ? net.last_layer->unit_count : 0;
    std::string text = dos::format("muster 3 input_elemente %d output_elemente %d ", inputs, outputs);
    for (int shift = 0; shift < 3; ++shift)
        text += vector_text("i", inputs, shift) + (outputs > 0 ? vector_text("o", outputs, shift) : "");
    return text;
}

std::int16_t stop_in_third_epoch(std::int16_t epoch, std::int16_t, std::int16_t, double) {
    return epoch == 3;
}

// The bits of `choices` pick the options and flags.
void exercise(nn_net* net, std::size_t choices) {
    const auto choose = [&](int count) {
        const auto choice = static_cast<std::int16_t>(choices % count);
        choices /= count;
        return choice;
    };
    hasten_annealing(*net);
    std::vector<double> input(net->unit_count + 1, 0.5);
    std::vector<double> output(input.size());
    require(nn_run(net, input.data(), output.data(), choose(2)) == NN_OK);

    const nn_train_request order = {{.whole = 2}, {}, choose(3), choose(4), 'L'};
    require(nn_options(net, &order) == NN_OK);
    write_file("fuzz.lrn", patterns_for(*net));
    const int result = nn_learn(net, "fuzz.lrn", stop_in_third_epoch, choose(2), choose(2), choose(2));
    require(result == NN_OK || result == NN_ERR_DIMENSIONS || result == NN_ERR_MEMORY);

    require(nn_save(net, "fuzz.net") == NN_OK);
}

} // namespace

// Chance alone would hardly ever find a sound net, so now and then the mutations start from one.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    constexpr unsigned rules = 10;
    const unsigned draw = seed % (50 * rules) + 1;
    if (draw <= rules) {
        const std::string image = net_image(plan_typical_net(static_cast<learning_rule>(draw), {2, 2, 2}));
        size = image.copy(reinterpret_cast<char*>(data), max_size);
    }
    return LLVMFuzzerMutate(data, size, max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const scripted_pc machine;
    const std::string_view image(reinterpret_cast<const char*>(data), size);
    write_file("fuzz.net", image);

    nn_net* net = nullptr;
    dos::set_heap_budget({.bytes = heap_bytes});
    if (nn_load("fuzz.net", &net) == NN_OK) {
        exercise(net, std::hash<std::string_view>()(image));
        nn_release(net);
        dos::set_heap_budget({});
        require(nn_load("fuzz.net", &net) == NN_OK);
        nn_release(net);
    }
    require(dos::heap_in_use().blocks == 0);
    return 0;
}
