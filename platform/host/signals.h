// The host's signals, held back until the program next polls so that it can end in order.
#pragma once

#include "platform/host.h"

#include <optional>

namespace pc {

void catch_signals();

// SIGINT is Ctrl-Break; SIGTERM and SIGHUP are a quit.
std::optional<input_event> take_signal();

} // namespace pc
