// Recall computes the current net for nn_input_vector, layer by layer. It allocates nothing.
#pragma once

#include "netrt/net.h"

enum class recall_purpose { training, answer };

// With `binarize` the inputs become the two values that the net's rule works with, if it has such values.
void nn_recall(recall_purpose purpose, bool binarize);

// Computes net inputs, activations and outputs.
void nn_compute_layer(nn_layer& layer, bool binarize);

// Lets a layer and the next one answer each other until they agree.
void nn_bam_resonate(nn_layer& layer, bool binarize);

// Gives each unit that has a clamp connection the state that it says. The others keep theirs.
void nn_clamp_layer(nn_layer& layer);
