/*
 * Plays the user and the clock for a program under test, through a table of host functions given
 * to pc::power_on. The methods of scripted_pc append steps to a queue, and fetch_input takes them
 * off whenever the program asks for input. Both sides share one global state, which the
 * constructor resets. PC time advances by the patience of polls that bring no event, by waits and
 * by hold_up. The end of the program travels as an exception from the host table up to run.
 */
#include "tests/support/scripted_pc.h"

#include "platform/bios.h"
#include "platform/host/terminal.h"
#include "platform/power.h"
#include "platform/process.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <variant>

namespace {

using event_kind = pc::input_event::kind;

// PC time, not real time: the sum of the patience of the calls made since the script ended.
constexpr std::chrono::minutes longest_idling(1);

// A step that sets just one of the two fields. The pause lasts as long as either is above zero.
struct pause_step {
    pc::milliseconds time = {};
    int polls = 0;
};

using check_step = std::function<void()>;
using step = std::variant<pc::input_event, pause_step, check_step>;

// Thrown to leave the program from any depth. It isn't derived from std::exception, so a handler
// for that type in the program doesn't swallow it.
struct program_ended {
    int exit_code;
};

struct script_state {
    pc::host table;
    std::deque<step> steps;
    pc::mouse_state mouse; // after the last step queued
    std::int64_t calendar_time = 0;
    pc::milliseconds now = {};
    pc::milliseconds idle = {}; // since the last step
    bool delayed = false;
    bool finished = true;
    std::string errors;
};

script_state script;

// Steps can be added after a script has run out: the code then counts as unfinished again and gets
// the full idle time anew.
void queue(step next) {
    script.steps.push_back(std::move(next));
    script.finished = false;
    script.idle = {};
}

// Each event holds a copy of the whole mouse state at the time of queueing, so later changes don't
// alter events already in the queue.
void queue_mouse() { queue(pc::input_event{.what = event_kind::mouse, .mouse = script.mouse}); }

std::optional<pc::input_event> after_the_script(pc::awaited what, pc::milliseconds patience) {
    // Set here and not when the queue runs empty, because only a further request for input shows
    // that the code is done with the last step.
    script.finished = true;
    // Without a display, code that awaits something is told that the input is over, and no idle
    // time is counted.
    if (what != pc::awaited::nothing && script.table.graphics == pc::adapter::none)
        return pc::input_event{event_kind::no_more};
    script.now += patience;
    script.idle += patience;
    // With a patience of 1000 ms, sixty calls pass and the next one throws.
    if (script.idle > longest_idling)
        throw std::runtime_error("the script has ended, but the program is still waiting");
    return std::nullopt;
}

std::optional<pc::input_event> fetch_input(pc::awaited what, pc::milliseconds patience) {
    // The first poll after a delay comes in the middle of the program's work.
    if (std::exchange(script.delayed, false))
        return std::nullopt;

    // A call ends at an event or at a running pause. Checks and expired pauses are passed on the
    // way, so one call may run several checks.
    while (!script.steps.empty()) {
        pause_step* pause = std::get_if<pause_step>(&script.steps.front());
        if (pause && (pause->polls > 0 || pause->time.count() > 0)) {
            // Both counters go down, and the one not in use merely falls below zero. A pause of
            // 100 ms polled with a patience of 30 ms holds for four calls, and the fifth goes on
            // to the next step.
            --pause->polls;
            pause->time -= patience;
            script.now += patience;
            return std::nullopt;
        }
        // Taken off the queue before it is carried out, so a check may itself queue steps. They go
        // to the end.
        const step next = std::move(script.steps.front());
        script.steps.pop_front();
        if (const auto* event = std::get_if<pc::input_event>(&next))
            return *event;
        if (const auto* check = std::get_if<check_step>(&next))
            (*check)();
    }
    return after_the_script(what, patience);
}

// Time jumps at once, and the flag makes the next fetch_input return nothing, even if a step is
// ready.
void wait(pc::milliseconds duration) {
    script.now += duration;
    script.delayed = true;
}

} // namespace

scripted_pc::scripted_pc(const pc_equipment& equipment) {
    // Replaces everything an earlier machine left: steps, mouse, clock and error text.
    script = {.calendar_time = equipment.calendar_time};
    // The functions reach the script through the global. The table must be complete before
    // power_on gets it. A machine without a display has no mouse either, whatever the equipment
    // says.
    script.table = {
        .graphics = equipment.graphics,
        .has_mouse = equipment.has_mouse && equipment.graphics != pc::adapter::none,
        .show = [] {},
        .fetch_input = fetch_input,
        .calendar_time = [] { return script.calendar_time; },
        .uptime = [] { return script.now; },
        .wait = wait,
        .print_error = [](std::string_view text) { script.errors += text; },
        .end_program = [](int exit_code) { throw program_ended{exit_code}; },
    };
    pc::power_on(script.table);
}

scripted_pc::~scripted_pc() {
    // Frees the checks, which may refer to local variables of the test, and then puts the terminal
    // back as the host.
    script.steps.clear();
    pc::power_on(pc::terminal_host);
}

scripted_pc& scripted_pc::press(int key_code) { return press_word(bios::key_word(key_code)); }

scripted_pc& scripted_pc::press_word(std::uint16_t bios_word) {
    queue(pc::input_event{event_kind::key, bios_word});
    return *this;
}

// Queues one key per character, not per byte, with a line feed as the Enter key.
scripted_pc& scripted_pc::type(std::string_view utf8_text) {
    for (const char32_t character : unicode(utf8_text))
        press(character == U'\n' ? key::enter : cp437(character));
    return *this;
}

// The buttons stay as they were, so a move between button_down and button_up is a drag.
scripted_pc& scripted_pc::move_to(int x, int y) {
    script.mouse.x = x;
    script.mouse.y = y;
    queue_mouse();
    return *this;
}

scripted_pc& scripted_pc::button_down(int button) {
    // Adds to the buttons already held, whereas button_up lets go of all of them.
    script.mouse.buttons |= button;
    queue_mouse();
    return *this;
}

scripted_pc& scripted_pc::button_up() {
    script.mouse.buttons = 0;
    queue_mouse();
    return *this;
}

// Queues three events, so the code needs three turns to see the whole click.
scripted_pc& scripted_pc::click(int x, int y) { return move_to(x, y).button_down().button_up(); }

scripted_pc& scripted_pc::ctrl_break() {
    queue(pc::input_event{event_kind::ctrl_break});
    return *this;
}

scripted_pc& scripted_pc::close_window() {
    queue(pc::input_event{event_kind::quit});
    return *this;
}

scripted_pc& scripted_pc::pause(int milliseconds) {
    queue(pause_step{.time = pc::milliseconds(milliseconds)});
    return *this;
}

scripted_pc& scripted_pc::skip_polls(int count) {
    queue(pause_step{.polls = count});
    return *this;
}

scripted_pc& scripted_pc::then(std::function<void()> check) {
    queue(std::move(check));
    return *this;
}

bool scripted_pc::finished() const { return script.finished; }

int scripted_pc::run(const std::function<int()>& program) {
    // A second run on the same machine starts with a full minute of idle time.
    script.idle = {};
    try {
        // A plain return goes through dos::exit too, so both ways of ending arrive at the handler
        // below. Other exceptions, such as that of an idle script, pass on to the test.
        dos::exit(program());
    } catch (const program_ended& end) {
        return end.exit_code;
    }
}

// Unlike wait, this neither holds back the next step nor adds to the idle time.
void scripted_pc::hold_up(int milliseconds) { script.now += pc::milliseconds(milliseconds); }

void scripted_pc::set_calendar_time(std::int64_t seconds) { script.calendar_time = seconds; }

pc::milliseconds scripted_pc::uptime() const { return script.now; }

const std::string& scripted_pc::errors() const { return script.errors; }
