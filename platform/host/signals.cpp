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
    // Unlike std::signal, this also ends a call that blocks, such as the opening of a pipe.
    struct sigaction action = {};
    action.sa_handler = note_signal;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // Under nohup a hang-up stays ignored.
    if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN)
        ::sigaction(SIGHUP, &action, nullptr);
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
