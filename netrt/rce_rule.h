// RCE (restricted Coulomb energy), the rule that grows its net. Each unit of the second layer is a
// prototype: its weights are a point, and it fires for the inputs within its radius `aux`. Each unit of the
// last layer is a class, and is fed by its prototypes.
#pragma once

#include "netrt/net.h"

// Shrinks the prototypes that fire for a wrong class and adds one for a class that is missed, until the
// answer to the current pattern is right. The net must have been recalled for it.
double nn_learn_rce(bool binarize);

// Adds a prototype of the class at the current input. False, with the net as it was, if there is no room.
[[nodiscard]] bool nn_rce_add_prototype(nn_unit& output);

// Sets the net's sigma to the radius for such a prototype: it is raised to the distance of the nearest
// prototype of another class, in whole numbers.
void nn_rce_prototype_radius(const nn_unit& output);
