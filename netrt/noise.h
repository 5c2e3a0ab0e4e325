// Noise on the inputs, which keeps a net from learning its patterns by heart.
#pragma once

#include <span>

// Disturbs the vector as the training options say.
void nn_add_noise(std::span<double> input);
