// The entry point: it checks the handle, takes the command's arguments and hands them on.

#include "netrt/first_call.h"
#include "netrt/net_file.h"
#include "netrt/netrt.h"
#include "netrt/parameters.h"
#include "netrt/pattern_file.h"
#include "netrt/recall.h"
#include "netrt/recall_state.h"
#include "netrt/structure.h"
#include "netrt/train_options.h"
#include "netrt/training.h"

#include <algorithm>
#include <cstdarg>
#include <iterator>
#include <tuple>

namespace {

constexpr char version_banner[] = "Lernwerk network run time V1.0 (c) 2026 Lernwerk Authors";
static_assert(sizeof version_banner <= NN_VERSION_SIZE);

int load(const char* file_name, nn_net** handle) {
    if (!handle)
        return NN_ERR_NULL;
    const int result = file_name ? nn_load_net_file(file_name) : NN_ERR_NULL;
    *handle = nn_current_net;
    return result;
}

int save(const char* file_name) { return file_name ? nn_save_net(file_name) : NN_ERR_NULL; }

int recall(const double* input, double* output, int binarize) {
    nn_input_vector = input;
    nn_target_vector = output;
    if (!input || !output)
        return NN_ERR_NULL;

    nn_recall(recall_purpose::answer, binarize != 0);
    if (const nn_layer* last = nn_current_net->last_layer)
        for (const nn_unit& unit : units_of(*last))
            output[place_in(*last, unit)] = unit.out;
    return NN_OK;
}

int tell_version(char* banner) {
    if (!banner)
        return NN_ERR_NULL;
    std::copy(std::begin(version_banner), std::end(version_banner), banner);
    return NN_OK;
}

int train(const char* text_name, nn_train_callback callback, int restart, int reset_units, int binarize) {
    if (!text_name)
        return NN_ERR_NULL;
    return nn_train(text_name, callback, restart != 0, reset_units != 0, binarize != 0);
}

int convert(const char* text_name, const char* binary_name, dos::file* binary_file,
            std::int16_t* input_length, std::int16_t* output_length, std::int16_t* pattern_count) {
    if (!text_name || !binary_name || !binary_file || !input_length || !output_length || !pattern_count)
        return NN_ERR_NULL;

    nn_pattern_lengths lengths = nn_current_net ? nn_expected_lengths(*nn_current_net)
                                                : nn_pattern_lengths{*input_length, *output_length};
    const auto overwrite = [](std::string_view name) { return dos::fopen(name, "w+b"); };
    const int result = nn_convert_pattern_file(text_name, binary_name, overwrite, *binary_file, lengths);
    *input_length = lengths.input;
    *output_length = lengths.output;
    *pattern_count = std::max(result, 0);
    return result < 0 ? -result : NN_OK;
}

// The arguments after the command's number. Flags arrive promoted to int.
struct argument_list {
    std::va_list rest;

    template <typename Argument>
    Argument take() {
        return va_arg(rest, Argument);
    }
};

// Calls a command with as many arguments as it takes.
template <typename... Argument>
int call(int (*command)(Argument...), argument_list& arguments) {
    // The braces make sure that they are taken from left to right.
    return std::apply(command, std::tuple<Argument...>{arguments.take<Argument>()...});
}

int carry_out(int command, argument_list& arguments) {
    switch (command) {
    case NN_CMD_LOAD: return call(load, arguments);
    case NN_CMD_SAVE: return call(save, arguments);
    case NN_CMD_RECALL: return call(recall, arguments);
    case NN_CMD_VERSION: return call(tell_version, arguments);
    case NN_CMD_FREE: nn_free_net(); return NN_OK;
    case NN_CMD_TRAIN: return call(train, arguments);
    case NN_CMD_CONVERT: return call(convert, arguments);
    case NN_CMD_SET_PARAM: return call(nn_net_param, arguments);
    case NN_CMD_TRAIN_OPTIONS: return call(nn_train_options, arguments);
    default: return NN_ERR_COMMAND;
    }
}

bool works_on_handle(int command, const nn_net* net) {
    switch (command) {
    case NN_CMD_SAVE:
    case NN_CMD_RECALL:
    case NN_CMD_FREE:
    case NN_CMD_TRAIN:
    case NN_CMD_SET_PARAM: return true;
    case NN_CMD_CONVERT: return net != nullptr;
    default: return false;
    }
}

} // namespace

std::int16_t nn_command(nn_net* net, int command, ...) {
    if (nn_first_call) {
        nn_first_call = false;
        nn_first_call_note();
    }

    nn_current_net = nullptr;
    nn_current_table = nullptr;
    if (works_on_handle(command, net)) {
        if (!net || net->magic != NN_NET_MAGIC)
            return NN_ERR_HANDLE;
        nn_current_net = net;
        nn_current_table = net->unit_table;
    }

    argument_list arguments;
    va_start(arguments.rest, command);
    const int result = carry_out(command, arguments);
    va_end(arguments.rest);
    return static_cast<std::int16_t>(result);
}
