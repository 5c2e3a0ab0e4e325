#include "platform/host/signals.h"

#include <csignal>

namespace pc {
namespace {

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t ending_signal = 0;

void note_signal(int number) {
    if (number == SIGINT)
        interrupted = 1;
    else
        ending_signal = number;
}

} // namespace

void catch_signals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, note_signal);
    // These would kill the program in the middle of a write, which is better off just failing.
    for (const int number : {SIGPIPE, SIGXFSZ})
        std::signal(number, SIG_IGN);
}

std::optional<input_event> take_signal() {
    if (const int number = ending_signal) {
        ending_signal = 0;
        return input_event{.what = input_event::kind::quit, .exit_code = exit_code_of_signal(number)};
    }
    if (interrupted) {
        interrupted = 0;
        return input_event{input_event::kind::ctrl_break};
    }
    return std::nullopt;
}

} // namespace pc
