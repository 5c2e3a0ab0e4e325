// What the loader demands of a net, so that nothing later has to doubt it.
#pragma once

#include "netrt/net.h"

// Whether numbers, counts and sources agree, all that will be called is there, and every annealing ends.
// The net's functions must be bound; it needs no unit table.
bool nn_is_sound(const nn_net& net);
