// A PC whose user is a script and whose clock moves only while the program waits, so no test sleeps.
//
// A test queues steps and then runs the code. One step is taken at each turn (see platform/input.h), that
// is, when the code has finished with the step before and is only polling or waiting. con::kbhit takes
// all steps up to the next pause.
#pragma once

#include "platform/host.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct pc_equipment {
    pc::adapter graphics = pc::adapter::vga; // none: a machine without a display
    bool has_mouse = true;
    std::int64_t calendar_time = 1; // it stands still
};

// Switches the PC on afresh. Only one exists at a time.
//
// Code that is still waiting a minute of PC time after the script's end gets a std::runtime_error, so
// what would hang fails instead.
class scripted_pc {
public:
    explicit scripted_pc(const pc_equipment& equipment = {});
    ~scripted_pc();
    scripted_pc(const scripted_pc&) = delete;
    scripted_pc& operator=(const scripted_pc&) = delete;

    scripted_pc& press(int key_code);
    scripted_pc& press_word(std::uint16_t bios_word);
    scripted_pc& type(std::string_view utf8_text);
    scripted_pc& move_to(int x, int y);
    scripted_pc& button_down(int button = pc::mouse_state::left_button);
    scripted_pc& button_up();
    scripted_pc& click(int x, int y);
    scripted_pc& ctrl_break();
    scripted_pc& close_window();

    // Does nothing for some PC time.
    scripted_pc& pause(int milliseconds);
    // Does nothing for some turns or calls of con::kbhit: after skip_polls(36) a key meets the 37th call.
    scripted_pc& skip_polls(int count);
    // Runs a check in the middle of the script.
    scripted_pc& then(std::function<void()> check);

    // Whether all steps are taken and the code has finished with the last one.
    bool finished() const;

    // Runs a program to its end, exit handlers included, and gives its exit code.
    int run(const std::function<int()>& program);

    // Lets time pass at once, as on a loaded machine that doesn't run the program for a while.
    void hold_up(int milliseconds);
    void set_calendar_time(std::int64_t seconds);
    pc::milliseconds uptime() const;
    // What went to standard error.
    const std::string& errors() const;
};
