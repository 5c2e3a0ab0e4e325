// Real programs, run as processes of their own in the current folder.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Waits until a condition holds; false if it still doesn't after a long time. Tests of real programs
// wait for conditions and never for fixed times, so a loaded machine only makes them slower.
bool eventually(const std::function<bool()>& condition);

// Where one of the seven programs was built.
std::string program_path(std::string_view name);

struct child_setup {
    std::string x_display;  // empty: no display
    std::string input;      // all of standard input,
    std::string input_path; // unless it comes from this file or terminal
};

// A process that is killed with this object if it is still running.
class child_process {
public:
    explicit child_process(const std::vector<std::string>& command, const child_setup& setup = {});
    ~child_process();
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    bool running();
    void send_signal(int number);

    // Waits for the end. Minus the signal's number if one killed it; nothing if it doesn't end.
    std::optional<int> exit_code();

    // What it has written so far.
    std::string output() const;
    std::string errors() const;

private:
    pid_t id_ = 0;
    int output_ = -1;
    int errors_ = -1;
    std::optional<int> exit_code_;
};
