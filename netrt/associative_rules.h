// The rules that store a pattern in one Hebbian step: they hold the units in the pattern's states, and
// strengthen the connections between those that agree. They compute the input layer themselves.
#pragma once

// Stores the input in the second layer.
double nn_learn_hopfield(bool binarize);

// Stores the input in the second layer together with the target in the last layer but one.
double nn_learn_bam(bool binarize);
