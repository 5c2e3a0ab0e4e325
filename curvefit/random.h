// The random numbers of an evolution. A run depends only on its seed and its keys, so one draw more or
// less anywhere changes all that follows.
#pragma once

#include "platform/random.h"

// 0 to limit - 1.
inline int fit_random_below(int limit) { return dos::rand_below(limit); }

// 0.0 to 1.0, both included.
inline double fit_random_unit() { return dos::rand_unit(); }
