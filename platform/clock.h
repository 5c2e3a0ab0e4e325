// The PC's clocks.
#pragma once

#include <cstdint>

namespace dos {

// Calendar time in seconds.
std::int64_t time();

// Timer ticks, 18.2 a second. Reading them is a poll (see input.h), so a loop may spin on them.
std::int64_t clock();

// Shows the screen and waits.
void delay(int milliseconds);

} // namespace dos
