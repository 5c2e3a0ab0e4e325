// Training presents the patterns of a file to the current net, epoch after epoch, and lets its rule learn.
#pragma once

#include "netrt/net.h"

#include <string_view>

// Runs until the net's max_cycles are used up, the mean error of an epoch is below its error_limit, or the
// callback says stop. Gives NN_OK or an error number; nn_learn in netrt.h explains the flags.
int nn_train(std::string_view text_name, nn_train_callback callback, bool restart, bool reset_units,
             bool binarize);

// The sum of the squared differences between targets and outputs; 0 for a rule that doesn't measure it.
double nn_pattern_error(learning_rule rule);
