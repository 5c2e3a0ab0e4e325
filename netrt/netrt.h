// The neural-network run time: it loads a compiled net, recalls, trains and saves it. This is the only
// header that a program needs; docs/network-run-time.md is the guide to it.
//
// Every call gives NN_OK or an error number and prints nothing. Calls must not overlap, so a training
// callback must not call the run time.
#pragma once

#include "platform/file.h"

#include <cstddef>
#include <cstdint>

// A loaded net. A pointer to it is a handle, which lives from nn_load to nn_release.
struct nn_net;

constexpr std::int16_t NN_CMD_LOAD = 1;
constexpr std::int16_t NN_CMD_SAVE = 2;
constexpr std::int16_t NN_CMD_RECALL = 3;
constexpr std::int16_t NN_CMD_VERSION = 4;
constexpr std::int16_t NN_CMD_FREE = 5;
constexpr std::int16_t NN_CMD_TRAIN = 6;
constexpr std::int16_t NN_CMD_CONVERT = 7;
constexpr std::int16_t NN_CMD_SET_PARAM = 8;
constexpr std::int16_t NN_CMD_TRAIN_OPTIONS = 9;

constexpr std::int16_t NN_OK = 0;
constexpr std::int16_t NN_ERR_NOT_NET_FILE = 1;       // loading: a wrong header or an unsound net
constexpr std::int16_t NN_ERR_NO_PATTERNS = 1;        // training: the file holds no pattern
constexpr std::int16_t NN_ERR_BAD_MAGIC = 2;          // the header is not followed by a net record
constexpr std::int16_t NN_ERR_FILE = 3;               // a file can't be opened, read or written
constexpr std::int16_t NN_ERR_EMPTY_NAME = 4;         // a file name is ""
constexpr std::int16_t NN_ERR_MEMORY = 5;             // the heap is too full
constexpr std::int16_t NN_ERR_HANDLE = 6;             // the handle is null or not a net
constexpr std::int16_t NN_ERR_COMMAND = 7;            // there is no such command
constexpr std::int16_t NN_ERR_DIMENSIONS = 8;         // the net doesn't fit the patterns or its rule
constexpr std::int16_t NN_ERR_RANGE = 9;              // a bad value, selector or layer in a request
constexpr std::int16_t NN_ERR_NULL = 10;              // a required pointer is null
constexpr std::int16_t NN_ERR_SYNTAX = 11;            // the pattern file is malformed
constexpr std::int16_t NN_ERR_COMPONENT = 12;         // a vector's component is not a number
constexpr std::int16_t NN_ERR_NO_OUTPUT = 13;         // a pattern lacks its output vector
constexpr std::int16_t NN_ERR_UNEXPECTED_OUTPUT = 14; // a pattern has one, but none is declared

// No net, and so no layer, has more units. A vector of this length suits nn_run whatever the net.
constexpr int NN_MAX_UNITS = 16382;

// The size of the buffer that nn_version needs.
constexpr std::size_t NN_VERSION_SIZE = 80;

// A field of a request that is a real number for most selectors and a whole number for one.
union nn_value {
    float real;
    std::int16_t whole;
};

// Asks nn_parameter for the present value in place of setting one.
constexpr float NN_PARAM_READ_BACK = -1e30F;

// The `layer` of a request that concerns the net's learning parameters.
constexpr std::int16_t NN_WHOLE_NET = -1;

// Sets or reads two parameters. Letters may be of either case.
//
//   layer          selector        value1               value2
//   NN_WHOLE_NET   '1'             sigma at the start   its factor per epoch, 0 to 1
//   NN_WHOLE_NET   '2'             mu at the start      its factor per epoch, 0 to 1
//   NN_WHOLE_NET   'R'             most epochs (whole)  error limit; here any negative value reads back
//   0, 1, ...      'I', 'T', 'O'   the two parameters of the layer's input, transfer or output function
struct nn_param_request {
    nn_value value1;
    float value2;
    std::int16_t layer;
    char selector;
};

// Selector 'L': `choice` is the order of the patterns,
constexpr std::int16_t NN_ORDER_SEQUENTIAL = 0;
constexpr std::int16_t NN_ORDER_SHUFFLED = 1;
constexpr std::int16_t NN_ORDER_RANDOM = 2; // leaves the selection as it was
// and `variant` selects those that are learned.
constexpr std::int16_t NN_SELECT_ALL = 0;
constexpr std::int16_t NN_SELECT_WORST_N = 1;       // value1 (whole) is their number
constexpr std::int16_t NN_SELECT_WORST_PERCENT = 2; // value1 is their share
constexpr std::int16_t NN_SELECT_ABOVE = 3;         // value1 is the error that they exceed

// Selector 'N': `choice` is the noise on the inputs,
constexpr std::int16_t NN_NOISE_OFF = 0;
constexpr std::int16_t NN_NOISE_UNIFORM = 1; // from value1 to value2
constexpr std::int16_t NN_NOISE_GAUSS = 2;   // value1 is the deviation, value2 the mean
constexpr std::int16_t NN_NOISE_FLIP = 3;    // value1 is the probability, value2 (whole) the most flips
// and `variant` says what a flipped component becomes.
constexpr std::int16_t NN_FLIP_RANDOM = 0;
constexpr std::int16_t NN_FLIP_INVERT = 1;
constexpr std::int16_t NN_FLIP_ZERO = 2;
constexpr std::int16_t NN_FLIP_ONE = 3;

// Sets training options. The selector is 'L' or 'N', in either case.
struct nn_train_request {
    nn_value value1;
    nn_value value2;
    std::int16_t choice;
    std::int16_t variant;
    char selector;
};

// Is told of every training step: step `index` of `total` in `epoch`, both counted from 1, met a pattern
// with this error. An answer other than 0 stops the training.
using nn_train_callback = std::int16_t (*)(std::int16_t epoch, std::int16_t total, std::int16_t index,
                                           double error);

// The one entry point. After the command's number come its arguments, which are those of its wrapper
// below. Prefer the wrappers: the compiler checks their arguments.
std::int16_t nn_command(nn_net* net, int command, ...);

// Loads a net file. `*net` becomes the handle, or null on any error. Success resets the training options.
std::int16_t nn_load(const char* file_name, nn_net** net);

// Saves the net as it is now. If that fails, an earlier file of this name is still whole.
std::int16_t nn_save(nn_net* net, const char* file_name);

// Computes the net's answer. The vectors have an element for each unit of the first and the last layer.
std::int16_t nn_run(nn_net* net, const double* input, double* output, std::int16_t binarize);

// Writes the run time's name and version into a buffer of NN_VERSION_SIZE bytes.
std::int16_t nn_version(char* banner);

// Frees the net. The handle must not be used again.
std::int16_t nn_release(nn_net* net);

// Trains the net from a text pattern file. `restart` puts the learning rates back to their start values
// and drops the momentum; `reset_units` does the like for what units and layers remember. Neither
// touches the weights.
std::int16_t nn_learn(nn_net* net, const char* text_name, nn_train_callback callback, std::int16_t restart,
                      std::int16_t reset_units, std::int16_t binarize);

// Converts a text pattern file into a binary one, which is handed back open at its start if it holds a
// pattern. The lengths in the file must suit `net`; without a net they must equal the two that are passed
// in, where a negative one accepts any. Hopfield and competitive nets accept any output length, so theirs
// says nothing about the room that nn_run needs: see NN_MAX_UNITS.
std::int16_t nn_convert(nn_net* net, const char* text_name, const char* binary_name, dos::file* binary_file,
                        std::int16_t* input_length, std::int16_t* output_length, std::int16_t* pattern_count);

// Sets or reads parameters. The first value takes effect even if the second is refused.
std::int16_t nn_parameter(nn_net* net, nn_param_request* request);

// Sets options for all training until the next nn_load. They belong to no net, so `net` may be null.
std::int16_t nn_options(nn_net* net, const nn_train_request* request);
