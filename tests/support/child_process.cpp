/*
 * Starts programs with their three standard streams redirected, and follows them until they end.
 * Output goes to files in memory, which the parent can read at any time, even while the child is
 * writing. The exit status is collected once, in running(), and kept; sending signals, waiting for
 * the end and the destructor all go through that method. The waits rest on eventually(), which
 * looks again and again up to a deadline.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace {

constexpr std::chrono::seconds longest_wait(90);
constexpr std::chrono::milliseconds between_looks(10);
constexpr int command_not_found = 127;

// Unlike a pipe, a file in memory never makes its writer wait.
int memory_file(std::string_view contents = {}) {
    // Writing at a fixed offset leaves the file position at 0, so a child that gets this as
    // standard input reads from the start.
    const int descriptor = ::memfd_create("stream", MFD_CLOEXEC);
    if (descriptor < 0 || ::pwrite(descriptor, contents.data(), contents.size(), 0) < 0)
        throw std::runtime_error("can't make a file in memory");
    return descriptor;
}

std::string contents_of(int descriptor) {
    std::string contents;
    char piece[4096];
    // The child shares this descriptor's file position. Reading with explicit offsets leaves it
    // alone, so the child's next write still lands at the end.
    for (ssize_t count; (count = ::pread(descriptor, piece, sizeof piece, std::ssize(contents))) > 0;)
        contents.append(piece, count);
    return contents;
}

// Keeps the child off the desktop of whoever runs the tests.
void choose_display(const std::string& x_display) {
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "XMODIFIERS"})
        ::unsetenv(name);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    if (!x_display.empty())
        ::setenv("DISPLAY", x_display.c_str(), 1);
}

[[noreturn]] void become(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The pointers lead into the strings of this by-value copy, which lives until the program is
    // replaced. The list must end with a null pointer.
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    ::execvp(arguments.front(), arguments.data());
    ::_exit(command_not_found);
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + longest_wait;
    // The condition is tried before the clock is read, so it gets at least one look, however slow
    // the machine.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(between_looks);
    }
    return true;
}

std::string program_path(std::string_view name) { return std::filesystem::path(LERNWERK_PROGRAM_DIR) / name; }

child_process::child_process(const std::vector<std::string>& command, const child_setup& setup)
    : output_(memory_file()), errors_(memory_file()) {
    // All these descriptors close on exec, but the copies made by dup2 don't, so the new program
    // keeps just its standard streams.
    const int input = setup.input_path.empty()
                          ? memory_file(setup.input)
                          : ::open(setup.input_path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    id_ = ::fork();
    if (id_ == 0) {
        // A test that crashes leaves no process behind.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(input, STDIN_FILENO);
        ::dup2(output_, STDOUT_FILENO);
        ::dup2(errors_, STDERR_FILENO);
        // This runs after the fork and so changes the environment of the child, not that of the
        // tests.
        choose_display(setup.x_display);
        become(command);
    }
    ::close(input);
    if (id_ < 0)
        throw std::runtime_error("can't start " + command.front());
}

child_process::~child_process() {
    if (running()) {
        send_signal(SIGKILL);
        ::waitpid(id_, nullptr, 0);
    }
    // Only the program knows why it failed, and a sanitizer's report would be lost.
    if (testing::Test::HasFailure())
        std::cerr << errors();
    ::close(output_);
    ::close(errors_);
}

bool child_process::running() {
    int status = 0;
    // A process can be waited for once, and its number may then be used again. With the code kept,
    // neither waitpid nor kill touches that number afterwards. An exit with 3 is kept as 3, an end
    // by SIGKILL as -9.
    if (!exit_code_ && ::waitpid(id_, &status, WNOHANG) == id_)
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return !exit_code_;
}

void child_process::send_signal(int number) {
    if (running())
        ::kill(id_, number);
}

std::optional<int> child_process::exit_code() {
    eventually([this] { return !running(); });
    return exit_code_;
}

std::string child_process::output() const { return contents_of(output_); }

std::string child_process::errors() const { return contents_of(errors_); }
