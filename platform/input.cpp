#include "platform/input.h"

#include "platform/display.h"
#include "platform/process.h"

#include <algorithm>
#include <deque>

namespace input {
namespace {

// More than the toolkit needs to look at every item of a full window twice, and still a matter of
// microseconds.
constexpr int polls_per_turn = 1024;
constexpr pc::milliseconds frame_time(16);
// Bounds what is read ahead from an input that never ends.
constexpr std::size_t type_ahead = 16;

struct input_state {
    std::deque<std::uint16_t> keys;
    pc::mouse_state mouse;
    int polls = 0;
    pc::milliseconds last_turn = {};
    // The last event was part of a click or drag, which must stand for all its polls.
    bool clicking = false;
};

input_state state;

void deliver(const pc::input_event& event) {
    using kind = pc::input_event::kind;
    switch (event.what) {
    case kind::key: state.keys.push_back(event.key_word); break;
    case kind::mouse:
        state.clicking = state.mouse.buttons != 0 || event.mouse.buttons != 0;
        state.mouse = event.mouse;
        display::state().pointer.x = event.mouse.x;
        display::state().pointer.y = event.mouse.y;
        break;
    case kind::ctrl_break: dos::raise_ctrl_break(); break;
    case kind::quit: dos::exit(event.exit_code);
    case kind::no_more: break;
    }
}

std::optional<pc::input_event> take_turn(pc::awaited what, pc::milliseconds patience) {
    const pc::host& host = pc::current_host();
    host.show();
    const std::optional<pc::input_event> event = host.fetch_input(what, patience);
    state.polls = 0;
    state.last_turn = host.uptime();
    state.clicking = false;
    if (event)
        deliver(*event);
    return event;
}

// A program that works between its polls would take too long to use them up.
bool overdue() { return !state.clicking && pc::current_host().uptime() - state.last_turn >= frame_time; }

} // namespace

void poll(polled source) {
    // An event loop begins each pass by asking for a key. The turn is taken there if it can be, so that
    // the whole pass sees one state of the mouse.
    const bool keyboard = source == polled::keyboard;
    if (++state.polls >= (keyboard ? polls_per_turn : 2 * polls_per_turn))
        take_turn(pc::awaited::nothing, frame_time);
    else if (keyboard && overdue())
        take_turn(pc::awaited::nothing, {});
}

void collect_until(pc::milliseconds deadline) {
    const auto time_left = [deadline] { return std::max(deadline - pc::current_host().uptime(), {}); };
    for (;;) {
        const bool more = take_turn(pc::awaited::nothing, time_left()) && state.keys.size() < type_ahead;
        if (!more && time_left().count() == 0)
            return;
    }
}

bool key_waiting() { return !state.keys.empty(); }

std::optional<std::uint16_t> take_key(pc::awaited what) {
    while (state.keys.empty()) {
        const auto event = take_turn(what, frame_time);
        if (event && event->what == pc::input_event::kind::no_more)
            return std::nullopt;
    }
    const std::uint16_t key_word = state.keys.front();
    state.keys.pop_front();
    return key_word;
}

pc::mouse_state mouse() { return state.mouse; }

void reset() { state = {.last_turn = pc::current_host().uptime()}; }

} // namespace input
