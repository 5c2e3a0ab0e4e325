// Switching the PC on. Only hosts do this; a library that needs no display works without it.
#pragma once

#include "platform/host.h"

namespace pc {

// Starts afresh on a host: an empty text screen, no input waiting, no hooks, no exit handlers and no
// limit to the heap.
void power_on(const host& table);

} // namespace pc
