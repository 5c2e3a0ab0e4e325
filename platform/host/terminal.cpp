#include "platform/host/terminal.h"

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/host/signals.h"
#include "platform/key.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <utility>

namespace pc {
namespace {

constexpr char rubout = 0x7F;

// The terminal's own settings, while ours are in force.
std::optional<termios> settings_found;
std::string screen_printed;
bool output_lost = false;
bool within_line = false;

void print_screen() {
    std::string screen = con::last_screen();
    if (screen == screen_printed)
        return;
    // A reader that has left, as `head` does, has all it wanted.
    if ((std::fputs(screen.c_str(), stdout) == EOF || std::fflush(stdout) == EOF) && errno != EPIPE)
        output_lost = true;
    screen_printed = std::move(screen);
}

// A background job is stopped as soon as it touches its terminal.
bool in_background() {
    const pid_t foreground = ::tcgetpgrp(STDIN_FILENO);
    return foreground > 0 && foreground != ::getpgrp();
}

// Makes a terminal hand over each key at once and without echo.
void take_single_keys() {
    termios settings = {};
    if (settings_found || ::tcgetattr(STDIN_FILENO, &settings) != 0)
        return;
    settings_found = settings;
    settings.c_lflag &= ~(ICANON | ECHO);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    // These two keys would hand the terminal to the shell with our settings still in force.
    settings.c_cc[VSUSP] = _POSIX_VDISABLE;
    settings.c_cc[VQUIT] = _POSIX_VDISABLE;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

void restore_terminal() {
    if (settings_found && !in_background())
        ::tcsetattr(STDIN_FILENO, TCSANOW, &*settings_found);
    settings_found.reset();
}

// Also true at the end of input.
bool input_ready(milliseconds patience = {}) {
    pollfd input = {STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, static_cast<int>(patience.count())) > 0;
}

// Unbuffered, so that input_ready tells the truth and no input is taken from the next program.
std::optional<char> read_byte() {
    char byte = 0;
    if (input_ready() && ::read(STDIN_FILENO, &byte, 1) == 1)
        return byte;
    return std::nullopt;
}

// A terminal sends a cursor or function key as Esc, '[' or 'O', digits and one closing character.
void skip_escape_sequence() {
    read_byte();
    std::optional<char> byte = read_byte();
    while (byte && *byte >= '0' && *byte <= ';')
        byte = read_byte();
}

// The key word; nothing at the end of input.
std::optional<std::uint16_t> read_key() {
    std::optional<char> first = read_byte();
    // CR LF is one Enter.
    if (first == '\r')
        first = read_byte().value_or('\n');
    if (!first)
        return std::nullopt;
    if (*first == '\n')
        return key::enter;
    if (*first == rubout)
        return key::backspace;
    if (*first == key::escape && settings_found && input_ready()) {
        skip_escape_sequence();
        return 0;
    }
    std::string bytes(1, *first);
    for (int i = 1; i < std::countl_one(static_cast<std::uint8_t>(*first)); ++i)
        bytes += read_byte().value_or('?');
    return static_cast<std::uint8_t>(cp437(bytes).front());
}

void wait(milliseconds duration) { std::this_thread::sleep_for(duration); }

std::optional<input_event> end_of_input(awaited what, milliseconds patience) {
    within_line = false;
    if (what != awaited::nothing)
        return input_event{input_event::kind::no_more};
    wait(patience);
    return std::nullopt;
}

std::optional<input_event> fetch_input(awaited what, milliseconds patience) {
    if (const auto signal = take_signal())
        return signal;
    // The echo changes the screen with every character of a line.
    if (what != awaited::nothing && !within_line)
        print_screen();
    within_line = what == awaited::line;
    if (in_background())
        return end_of_input(what, patience);

    // A terminal echoes and edits a line by itself.
    if (what == awaited::line)
        restore_terminal();
    else
        take_single_keys();

    if (what == awaited::key && !settings_found && !input_ready())
        return end_of_input(what, patience);
    if (!input_ready(patience))
        return std::nullopt;
    const std::optional<std::uint16_t> key_word = read_key();
    if (!key_word)
        return end_of_input(what, patience);
    within_line = within_line && *key_word != key::enter;
    return input_event{input_event::kind::key, *key_word};
}

std::int64_t calendar_time() { return std::time(nullptr); }

milliseconds uptime() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
}

void print_error(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

void end_program(int exit_code) {
    restore_terminal();
    print_screen();
    if (output_lost)
        print_error("The last screen could not be written to standard output.\n");
    std::exit(output_lost && exit_code == EXIT_SUCCESS ? EXIT_FAILURE : exit_code);
}

} // namespace

constinit const host terminal_host = {
    .graphics = adapter::none,
    .has_mouse = false,
    .show = [] {},
    .fetch_input = fetch_input,
    .calendar_time = calendar_time,
    .uptime = uptime,
    .wait = wait,
    .print_error = print_error,
    .end_program = end_program,
};

} // namespace pc
