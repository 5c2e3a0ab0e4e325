// One of the seven programs in its real window, on an X server of its own, with a real keyboard and mouse.
#pragma once

#include "platform/frame.h"
#include "tests/support/child_process.h"
#include "tests/support/screen_reader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class desktop {
public:
    // Starts the program in the current folder and waits for its window. `graphics_height` is the
    // height of its graphics mode, in whose pixels all coordinates here are given.
    desktop(std::string_view program_name, int graphics_height);
    ~desktop();

    child_process& program() { return *program_; }

    // Keys by their X names, as in "Escape", "Return", "alt+i" or "shift+Tab".
    void press(const std::string& keys);
    void type(const std::string& text);
    void use_keyboard_layout(const std::string& name);
    void move_to(int x, int y);
    void button_down();
    void button_up();
    // Down and up at once, `times` in a row.
    void click(int x, int y, int times = 1);
    void resize_window(int width, int height);
    // As the window's close button does.
    void close_window();

    // The window's picture in the pixels of the graphics mode.
    display::frame picture() const;
    // The window's picture read as a text screen (see read_text_screen).
    std::string text() const;

    // These wait, and tell whether it came to pass.
    bool shows_label(std::string_view text_in_graphics) const;
    bool shows_text(std::string_view part_of_text_screen) const;

private:
    void start_server();
    void run_tool(const std::vector<std::string>& command) const;
    display::frame capture() const;
    display::frame sample(int height) const;

    struct connection;

    int graphics_height_;
    std::optional<child_process> server_;
    std::string x_display_;
    std::unique_ptr<connection> x_;
    std::optional<child_process> program_;
};
