// How the host's events reach a program that polls.
//
// A program of the PC spins, asking for keys, mouse and time, and needs to see a press over several
// polls. A touchpad's tap is over in a millisecond, and a loaded machine may not run the program at all
// in that time. So events are handed over one at a time, and each stands for a fixed number of polls,
// however long those take. By then the program has done all it will do about it and is spinning again.
// That is the moment for a turn: the screen is shown and the next event is fetched. If there is none, the
// process sleeps for a frame.
#pragma once

#include "platform/host.h"

#include <cstdint>
#include <optional>

namespace input {

enum class polled { keyboard, other };

// Counts one poll, and takes a turn if one is due.
void poll(polled source);

// Shows the screen and collects events until the host's uptime reaches `deadline`.
void collect_until(pc::milliseconds deadline);

bool key_waiting();

// Waits for the next key word; nothing if none will come.
std::optional<std::uint16_t> take_key(pc::awaited what);

pc::mouse_state mouse();

void reset();

} // namespace input
