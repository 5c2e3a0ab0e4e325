// The nine commands with fixed argument lists.

#include "netrt/netrt.h"

// Gives each command a function with typed parameters, so that the compiler can check a caller's
// arguments before they go to nn_command. The functions keep no state and hand back its result
// unchanged. nn_load and nn_version work without an existing net and pass null in its place.
std::int16_t nn_load(const char* file_name, nn_net** net) {
    return nn_command(nullptr, NN_CMD_LOAD, file_name, net);
}

std::int16_t nn_save(nn_net* net, const char* file_name) { return nn_command(net, NN_CMD_SAVE, file_name); }

std::int16_t nn_run(nn_net* net, const double* input, double* output, std::int16_t binarize) {
    return nn_command(net, NN_CMD_RECALL, input, output, binarize);
}

std::int16_t nn_version(char* banner) { return nn_command(nullptr, NN_CMD_VERSION, banner); }

std::int16_t nn_release(nn_net* net) { return nn_command(net, NN_CMD_FREE); }

std::int16_t nn_learn(nn_net* net, const char* text_name, nn_train_callback callback, std::int16_t restart,
                      std::int16_t reset_units, std::int16_t binarize) {
    return nn_command(net, NN_CMD_TRAIN, text_name, callback, restart, reset_units, binarize);
}

std::int16_t nn_convert(nn_net* net, const char* text_name, const char* binary_name, dos::file* binary_file,
                        std::int16_t* input_length, std::int16_t* output_length,
                        std::int16_t* pattern_count) {
    return nn_command(net, NN_CMD_CONVERT, text_name, binary_name, binary_file, input_length, output_length,
                      pattern_count);
}

std::int16_t nn_parameter(nn_net* net, nn_param_request* request) {
    return nn_command(net, NN_CMD_SET_PARAM, request);
}

// The options count for later trainings of whichever net is current, not just for the one passed
// here.
std::int16_t nn_options(nn_net* net, const nn_train_request* request) {
    return nn_command(net, NN_CMD_TRAIN_OPTIONS, request);
}
