// Makes netdemo's net: train_xor data/net.lrn data/ke.net
//
// The start weights come from a fixed seed, and the patterns are learned in their order and without noise,
// so the file is the same on every run.

#include "netrt/netrt.h"
#include "tools/typical_nets.h"

#include <cstdio>

namespace {

net_plan untrained_net() {
    net_plan net = plan_typical_net(learning_rule::backprop, {.inputs = 2, .hidden = 3, .outputs = 1});
    net.record.max_cycles = 10000;
    net.record.error_limit = 0.0002F;
    return net;
}

std::int16_t keep_going(std::int16_t, std::int16_t, std::int16_t, double) { return 0; }

int load_untrained_net(nn_net** net) {
    const char* const name = "untrained.tmp";
    const int result = write_net(untrained_net(), name) ? nn_load(name, net) : NN_ERR_FILE;
    dos::remove(name);
    return result;
}

int train(const char* pattern_name, const char* net_name) {
    nn_net* net = nullptr;
    if (const int error = load_untrained_net(&net))
        return error;

    int error = nn_learn(net, pattern_name, keep_going, true, true, false);
    if (error == NN_OK)
        error = nn_save(net, net_name);
    nn_release(net);
    return error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: train_xor PATTERN_FILE NET_FILE\n", stderr);
        return 1;
    }
    if (const int error = train(argv[1], argv[2])) {
        std::fprintf(stderr, "train_xor: the run time gave error %d\n", error);
        return 1;
    }
}
