// The rules in which only the winners of a competition learn. The net must have been recalled for the
// current pattern.
#pragma once

#include "netrt/net.h"

// Moves the weights of the units that didn't lose toward their normalised signals, at the rate sigma.
void nn_competitive_update_layer(nn_layer& layer);

// Does that in every layer but the first.
double nn_learn_competitive(bool binarize);

// Does it in the hidden layers, and teaches the last layer the targets at the rate mu.
double nn_learn_counterprop(bool binarize);
