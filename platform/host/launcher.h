// What every main() calls.
#pragma once

namespace pc {

// Switches the PC on, in a window titled `name` or on the terminal if there is no display, runs the
// program and ends the process with its result.
[[noreturn]] void launch(const char* name, int (*program)());

} // namespace pc
