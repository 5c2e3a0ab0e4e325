/*
 * Gives a program a virtual X server of its own, plays the user with xdotool and reads the window
 * back as pixels. The constructor starts the server, connects to it, starts the program and gives
 * its window the focus; the destructor undoes this in reverse. Coordinates pass through
 * picture_area and centre_of in both directions, for the pointer and for the samples, so tests
 * speak in the pixels of the PC's screen whatever the window's size. Input methods return once the
 * input is sent, not once the program has reacted, which is why the label and text checks wait.
 */
#include "tests/support/desktop.h"

#include "platform/host/scaler.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

namespace {

// Room for a window of twice the PC's size, in which every pixel of every mode has a pure centre.
constexpr const char* screen_size = "1600x1200x24";
constexpr int text_screen_height = 400;

// The window coordinate of the centre of one of the PC's pixels.
int centre_of(int pixel, int screen_size_in_pixels, int area_start, int area_size) {
    return area_start + (2 * pixel + 1) * area_size / (2 * screen_size_in_pixels);
}

bool is_shown_with_title(Display* server, Window window, std::string_view title) {
    XWindowAttributes attributes;
    char* name = nullptr;
    // The name is fetched last, so there is nothing to free when any of these checks fails.
    if (!XGetWindowAttributes(server, window, &attributes) || attributes.map_state != IsViewable ||
        !XFetchName(server, window, &name))
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

Window find_window(Display* server, std::string_view title) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = None;
    // This lists the direct children of the root. The program's window is among them because no
    // window manager puts it inside a frame.
    XQueryTree(server, DefaultRootWindow(server), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i)
        if (is_shown_with_title(server, children[i], title))
            found = children[i];
    XFree(children);
    return found;
}

} // namespace

// Keeps Xlib's types out of the header. The server pointer stays null until start_server has
// connected, and the destructor allows for that.
struct desktop::connection {
    Display* server = nullptr;
    Window window = None;

    ~connection() {
        if (server)
            XCloseDisplay(server);
    }

    // All zero once the window is gone.
    XWindowAttributes geometry() const {
        XWindowAttributes attributes = {};
        XGetWindowAttributes(server, window, &attributes);
        return attributes;
    }
};

desktop::desktop(std::string_view program_name, int graphics_height)
    : graphics_height_(graphics_height), x_(std::make_unique<connection>()) {
    start_server();
    program_.emplace(std::vector{program_path(program_name)}, child_setup{.x_display = x_display_});
    // The assignment is part of the condition: the window found last is kept. An end of the
    // program stops the wait early and leaves no window.
    eventually([&] { return (x_->window = find_window(x_->server, program_name)) || !program_->running(); });
    // There is no window manager to do this.
    if (x_->window)
        XSetInputFocus(x_->server, x_->window, RevertToPointerRoot, CurrentTime);
    // Makes the server deal with the focus before a tool, which has its own connection, can send a
    // key.
    XSync(x_->server, False);
}

desktop::~desktop() {
    // The program and the connection go while the server still runs. SIGTERM lets Xvfb clean up
    // after itself, where the destructor of child_process would kill it.
    program_.reset();
    x_.reset();
    server_->send_signal(SIGTERM);
    server_->exit_code();
}

void desktop::start_server() {
    // The server picks a free display and prints its number once it is ready.
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", screen_size,
                                             "-nolisten", "tcp", "-noreset", "-r", "-extension", "GLX"});
    // The newline shows that the number is complete. An output of "7\n" becomes ":7" once the
    // colon is added and the newline removed.
    eventually([this] { return server_->output().ends_with('\n') || !server_->running(); });
    x_display_ = ':' + server_->output();
    x_display_.pop_back();
    if (!server_->running() || !(x_->server = XOpenDisplay(x_display_.c_str())))
        throw std::runtime_error("Xvfb did not start: " + server_->errors());
    // A window may vanish between any two requests, which is no reason to end the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

void desktop::run_tool(const std::vector<std::string>& command) const {
    child_process tool(command, {.x_display = x_display_});
    // Waiting for the tool keeps inputs in the order of the calls. One that never ends has no exit
    // code, and this counts as failure too.
    if (tool.exit_code() != 0)
        throw std::runtime_error(command.front() + " failed: " + tool.errors());
}

void desktop::press(const std::string& keys) { run_tool({"xdotool", "key", "--delay", "0", keys}); }

void desktop::type(const std::string& text) { run_tool({"xdotool", "type", "--delay", "0", "--", text}); }

void desktop::use_keyboard_layout(const std::string& name) { run_tool({"setxkbmap", name}); }

void desktop::move_to(int x, int y) {
    // Asked anew for each move, since the window may have been resized. The tool wants screen
    // coordinates, hence the window's own position is added.
    const XWindowAttributes window = x_->geometry();
    const pc::window_area area = pc::picture_area(window.width, window.height);
    run_tool({"xdotool", "mousemove",
              std::to_string(window.x + centre_of(x, display::width, area.x, area.width)),
              std::to_string(window.y + centre_of(y, graphics_height_, area.y, area.height))});
}

void desktop::button_down() { run_tool({"xdotool", "mousedown", "1"}); }

void desktop::button_up() { run_tool({"xdotool", "mouseup", "1"}); }

void desktop::click(int x, int y, int times) {
    move_to(x, y);
    run_tool({"xdotool", "click", "--delay", "0", "--repeat", std::to_string(times), "1"});
}

void desktop::resize_window(int width, int height) {
    // At the top left corner, a window up to the size of the screen is wholly visible, as
    // capturing and clicking require.
    XMoveResizeWindow(x_->server, x_->window, 0, 0, width, height);
    XSync(x_->server, False);
}

void desktop::close_window() {
    // This is the message a window manager would send. With an empty event mask it goes to the
    // client that created the window, which can then end in its own way.
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = x_->window;
    event.xclient.message_type = XInternAtom(x_->server, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_->server, "WM_DELETE_WINDOW", False));
    XSendEvent(x_->server, x_->window, False, NoEventMask, &event);
    XSync(x_->server, False);
}

// One black pixel once the window is gone.
display::frame desktop::capture() const {
    const XWindowAttributes window = x_->geometry();
    XImage* image = XGetImage(x_->server, x_->window, 0, 0, window.width, window.height, AllPlanes, ZPixmap);
    if (!image)
        return {1, 1, {0}};
    display::frame whole = {image->width, image->height};
    whole.pixels.resize(whole.width * whole.height);
    // Copying in one piece relies on 32-bit pixels without padding between rows, which is how the
    // server delivers a depth of 24.
    std::memcpy(whole.pixels.data(), image->data, whole.pixels.size() * sizeof(display::rgb));
    XDestroyImage(image);
    return whole;
}

display::frame desktop::sample(int height) const {
    // All samples come from one capture, so the result doesn't mix two moments. The mask below
    // clears the unused top byte, or equal colours might compare as different.
    const display::frame whole = capture();
    const pc::window_area area = pc::picture_area(whole.width, whole.height);
    display::frame screen = {display::width, height};
    for (int y = 0; y < height; ++y) {
        const int window_y = centre_of(y, height, area.y, area.height);
        for (int x = 0; x < display::width; ++x)
            screen.pixels.push_back(whole.at(centre_of(x, display::width, area.x, area.width), window_y) &
                                    0xFFFFFF);
    }
    return screen;
}

display::frame desktop::picture() const { return sample(graphics_height_); }

std::string desktop::text() const { return read_text_screen(sample(text_screen_height)); }

bool desktop::shows_label(std::string_view text_in_graphics) const {
    // Each look takes a fresh picture.
    return eventually([&] { return find_text(picture(), text_in_graphics).has_value(); });
}

bool desktop::shows_text(std::string_view part_of_text_screen) const {
    return eventually([&] { return text().find(part_of_text_screen) != std::string::npos; });
}
