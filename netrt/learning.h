// What the learning rules have in common. Each is an nn_learn_fn that works on the current net.
#pragma once

#include "netrt/net.h"

// The net's two learning rates in this epoch.
inline double nn_sigma = 0;
inline double nn_mu = 0;

inline void step_weight(nn_connection& link, double change) {
    link.last_change = change;
    link.weight += change;
}
