// The layer of a Hopfield net or a Boltzmann machine, whose units are 0 or 1 and settle one at a time, in
// random order.
#pragma once

#include "netrt/net.h"

// Gives the units their start states, anneals from the temperature transfer_p1 by the factor transfer_p2
// per update, and ends with four updates per free unit without chance.
//
// In a Boltzmann machine the layer begins with mirrors of the input units and ends with mirrors of the
// output units; nn_boltzmann_phase decides which of them are held.
void nn_tf_stochastic_layer(nn_layer& layer);

// Whether the layer is annealed with a temperature that would never fall far enough.
bool nn_anneals_forever(const nn_net& net, const nn_layer& layer);
