// The host for a machine without a display. It has no graphics adapter and no mouse; keys come from
// standard input, and the text screen goes to standard output before a wait and at the end.
#pragma once

#include "platform/host.h"

namespace pc {

extern const host terminal_host;

} // namespace pc
