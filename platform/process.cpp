/*
 * Holds the exit handlers, exit code and two hooks in one state that reset_process clears. Ending
 * by exit or by an unanswered Ctrl-Break takes the same path: handlers, flush, then the host's
 * end_program.
 */
#include "platform/process.h"

#include "platform/cp437.h"
#include "platform/host.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace dos {
namespace {

struct process_state {
    std::vector<void (*)()> exit_handlers;
    int exit_code = EXIT_SUCCESS;
    int (*ctrl_break_hook)() = nullptr;
    void (*critical_error_hook)(int code) = nullptr;
    bool in_critical_error = false;
};

process_state process;

} // namespace

void atexit(void (*handler)()) { process.exit_handlers.push_back(handler); }

void exit(int code) {
    // Stored before the handlers run, since they may ask exit_code.
    process.exit_code = code;
    // A handler leaves the list before it runs, so that it may itself call exit.
    while (!process.exit_handlers.empty()) {
        // The last one added runs first. If it calls exit, that inner call runs the handlers still
        // listed and ends the program with its own code, never coming back here.
        const auto handler = process.exit_handlers.back();
        process.exit_handlers.pop_back();
        handler();
    }
    // Waits until the handlers are done, as they may write too.
    std::fflush(nullptr);
    pc::current_host().end_program(code);
    // Keeps the promise not to return even if end_program does.
    std::abort();
}

int exit_code() { return process.exit_code; }

std::optional<std::string> getenv(const char* name) {
    if (const char* value = std::getenv(name))
        return value;
    return std::nullopt;
}

void print_error(std::string_view text) { pc::current_host().print_error(utf8(text)); }

void report_missing_display() { print_error("This program needs graphics, but found no display.\n"); }

void ctrlbrk(int (*hook)()) { process.ctrl_break_hook = hook; }

void harderr(void (*hook)(int code)) { process.critical_error_hook = hook; }

void raise_ctrl_break() {
    if (!process.ctrl_break_hook || process.ctrl_break_hook() == 0)
        exit(pc::exit_code_of_signal(SIGINT));
}

void raise_critical_error(int code) {
    // A hook that uses files may meet the same fault again; that operation just fails.
    if (!process.critical_error_hook || process.in_critical_error)
        return;
    process.in_critical_error = true;
    process.critical_error_hook(code);
    process.in_critical_error = false;
}

void reset_process() { process = {}; }

} // namespace dos
