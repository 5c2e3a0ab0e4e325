// Asks the sample net for its four answers. Run it in the data folder.

#include "netrt/netrt.h"

#include <cstdio>

int main() {
    nn_net* net = nullptr;
    if (const int error = nn_load("ke.net", &net)) {
        std::fprintf(stderr, "ke.net doesn't load: error %d\n", error);
        return 1;
    }

    const double inputs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const double* input : inputs) {
        double output[1];
        nn_run(net, input, output, false);
        std::printf("%.0f xor %.0f = %.2f\n", input[0], input[1], output[0]);
    }
    nn_release(net);
}
