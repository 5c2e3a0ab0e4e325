// The patterns of a training run. They lie in a temporary binary file, and as many of them as there is
// room for in memory too.
#pragma once

#include "netrt/net.h"

#include <string_view>

// Converts a text pattern file for the net. Gives the number of patterns, or an error number negated.
int nn_open_patterns(std::string_view text_name, const nn_net& net);

// Provides nn_input_vector and nn_target_vector.
[[nodiscard]] bool nn_alloc_pattern_vectors(const nn_net& net);

// False if the file can't be read. Lack of memory only makes the cache smaller.
[[nodiscard]] bool nn_cache_patterns(int pattern_count);

enum class input_noise { off, as_set };

// Puts a pattern, counted from 1, into the two vectors. False if the file can't be read.
[[nodiscard]] bool nn_load_pattern(int number, input_noise noise);

// Releases whatever the calls above have acquired, and removes the file.
void nn_close_patterns();
