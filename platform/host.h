// The host is the real machine under the PC: a window, a terminal, or a script in a test. This table is
// all that the PC knows of it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

using std::chrono::milliseconds;

enum class adapter { none, ega, vga };

// Position in screen pixels, and the buttons that are down.
struct mouse_state {
    static constexpr int left_button = 1;
    static constexpr int right_button = 2;
    static constexpr int middle_button = 4;

    int x = 0;
    int y = 0;
    int buttons = 0;
};

struct input_event {
    enum class kind {
        key,
        mouse,
        ctrl_break, // the program may go on
        quit,       // it may not
        no_more,    // the key or line that is awaited will not come
    };

    kind what;
    std::uint16_t key_word = 0; // as bios::read_key gives it
    mouse_state mouse = {};
    int exit_code = 0; // of a quit
};

// The shell's custom for a program that a signal has ended.
constexpr int exit_code_of_signal(int number) { return 128 + number; }

// What the program is blocked on while it asks for input.
enum class awaited { nothing, key, line };

struct host {
    adapter graphics;
    bool has_mouse;

    // Shows display::state().
    void (*show)();
    // The next event. If there is none yet, it may sleep for as long as `patience`.
    std::optional<input_event> (*fetch_input)(awaited what, milliseconds patience);
    std::int64_t (*calendar_time)();
    milliseconds (*uptime)();
    void (*wait)(milliseconds duration);
    // Writes UTF-8 to standard error.
    void (*print_error)(std::string_view text);
    // Does not return.
    void (*end_program)(int exit_code);
};

// The host in use: the terminal, until use_host names another.
const host& current_host();
void use_host(const host& table);

} // namespace pc
