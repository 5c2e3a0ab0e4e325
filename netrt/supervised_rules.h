// The rules that correct weights by the difference between the targets and the last layer. The net must
// have been recalled for the current pattern.
#pragma once

#include "netrt/net.h"

// Gradient descent at the rate sigma, with the momentum mu.
double nn_learn_backprop(bool binarize);

// Moves a unit's weights by its error signal `delta`, and hands that down into the `aux` of its sources.
void nn_backprop_unit(nn_unit& unit, double delta);

// Where an output is on the wrong side of 0, moves the weights from the sources that are on.
double nn_learn_perceptron(bool binarize);

// The delta rule on the net inputs of the last layer.
double nn_learn_adaline(bool binarize);

// The delta rule on that source of each output which votes wrongly and is easiest to win over.
double nn_learn_madaline(bool binarize);
