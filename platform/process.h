// The running program: how it ends, its environment and standard error, and the two DOS hooks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dos {

// Exit handlers run last first, however the program ends: by exit, by returning, or from outside.
void atexit(void (*handler)());

// Runs the exit handlers, flushes all files and ends the program. A handler may call this again to
// change the exit code.
[[noreturn]] void exit(int code);

// For an exit handler: the code that the program is ending with.
int exit_code();

// The value of an environment variable, if it is set.
std::optional<std::string> getenv(const char* name);

// Writes code page 437 to standard error, which is the host's own and not the text screen.
void print_error(std::string_view text);

// Says in one line on standard error that the program can't run for want of a display.
void report_missing_display();

// The Ctrl-Break hook answers non-zero to let the program go on. Without a hook the program ends.
void ctrlbrk(int (*hook)());

// The codes that the file operations hand to the critical-error hook.
namespace critical {
constexpr int write_protected = 0;
constexpr int drive_not_ready = 2;
constexpr int data_error = 4;
} // namespace critical

// The critical-error hook runs inside the file operation that met the error, which fails when the hook
// returns.
void harderr(void (*hook)(int code));

// For the rest of the platform.
void raise_ctrl_break();
void raise_critical_error(int code);
void reset_process();

} // namespace dos
