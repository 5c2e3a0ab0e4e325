// Loading and saving nets. Both give NN_OK or an error number.
#pragma once

#include <string_view>

// The new net becomes the current one; after an error there is none. Success also resets the training
// options and seeds the random numbers from the clock.
int nn_load_net_file(std::string_view name);

// Saves the current net. The file is written beside its place and takes it only when it is whole.
int nn_save_net(std::string_view name);
