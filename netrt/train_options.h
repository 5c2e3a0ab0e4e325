// The options of training, which netrt.h explains. They belong to the run time and not to a net.
#pragma once

#include "netrt/netrt.h"

// These have their defaults from the first load on; no training can come before that.
inline int nn_pattern_order;
inline int nn_learn_selection;
inline int nn_select_count; // in random order also the draws per epoch, if above 0
inline double nn_select_value;

inline int nn_noise_mode;
inline int nn_flip_kind;
inline double nn_noise_a;
inline double nn_noise_b;

// What the request has set before it meets a bad value stays set.
int nn_train_options(const nn_train_request* request);

void nn_reset_train_options();
