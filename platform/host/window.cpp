#include "platform/host/window.h"

#include "platform/format.h"
#include "platform/frame.h"
#include "platform/host/scaler.h"
#include "platform/host/signals.h"
#include "platform/host/terminal.h"
#include "platform/host/window_keys.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace pc {
namespace {

// The window opens at a multiple of this, and can't be made smaller.
constexpr int step_width = 320;
constexpr int step_height = 240;

SDL_Window* window = nullptr;
// What the window shows; nothing if it must be drawn again.
std::optional<display::adapter_state> on_show;
display::frame picture;
display::frame scaled;
int buttons_down = 0;

// While it looks for a display, SDL's libraries complain of each kind that isn't there.
bool start_video_quietly() {
    const int standard_error = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDERR_FILENO);
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    ::dup2(standard_error, STDERR_FILENO);
    ::close(nowhere);
    ::close(standard_error);
    return started;
}

bool knows_pixel_format() {
    SDL_DisplayMode desktop = {};
    SDL_GetDesktopDisplayMode(0, &desktop);
    return desktop.format != SDL_PIXELFORMAT_UNKNOWN;
}

// In steps: as large as fits into nine tenths of the desktop, but at least the PC's 640 by 480.
int comfortable_size() {
    SDL_Rect desktop = {};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return std::max(std::min(desktop.w * 9 / 10 / step_width, desktop.h * 9 / 10 / step_height), 2);
}

void paint(SDL_Surface* surface) {
    const window_area area = picture_area(surface->w, surface->h);
    display::render(picture);
    scaled.width = area.width;
    scaled.height = area.height;
    scale(picture, scaled);

    const int pitch = scaled.width * static_cast<int>(sizeof(display::rgb));
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        scaled.pixels.data(), scaled.width, scaled.height, 32, pitch, SDL_PIXELFORMAT_XRGB8888);
    SDL_Rect place = {area.x, area.y, area.width, area.height};
    if (!on_show)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_BlitSurface(source, nullptr, surface, &place);
    SDL_FreeSurface(source);
}

window_area current_picture_area() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return picture_area(width, height);
}

// The PC's pointer can't leave the picture, so in the bars beside it the desktop's own is needed.
void choose_pointer() {
    SDL_Point place = {};
    SDL_GetMouseState(&place.x, &place.y);
    const window_area area = current_picture_area();
    const SDL_Rect bounds = {area.x, area.y, area.width, area.height};
    const bool pc_shows_it = display::state().pointer.visible && SDL_PointInRect(&place, &bounds);
    SDL_ShowCursor(pc_shows_it ? SDL_DISABLE : SDL_ENABLE);
}

void show() {
    choose_pointer();
    if (on_show == display::state())
        return;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface)
        return;
    paint(surface);
    SDL_UpdateWindowSurface(window);
    on_show = display::state();
}

input_event mouse_event(int window_x, int window_y) {
    const window_area area = current_picture_area();
    return {.what = input_event::kind::mouse,
            .mouse = {screen_coordinate(window_x, area.x, area.width, display::width),
                      screen_coordinate(window_y, area.y, area.height, display::height()), buttons_down}};
}

// Of several moves in a row only the last one matters.
input_event translate_motion(SDL_Event event) {
    SDL_Event next;
    while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_MOUSEBUTTONUP) == 1 &&
           next.type == SDL_MOUSEMOTION)
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
    return mouse_event(event.motion.x, event.motion.y);
}

int button_bit(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return mouse_state::left_button;
    case SDL_BUTTON_RIGHT: return mouse_state::right_button;
    case SDL_BUTTON_MIDDLE: return mouse_state::middle_button;
    default: return 0;
    }
}

// SDL's own mouse state runs ahead of its queue, so ours is built from the events alone.
input_event translate_button(const SDL_MouseButtonEvent& event) {
    if (event.state == SDL_PRESSED)
        buttons_down |= button_bit(event.button);
    else
        buttons_down &= ~button_bit(event.button);
    return mouse_event(event.x, event.y);
}

std::optional<input_event> translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return input_event{input_event::kind::quit};
    case SDL_KEYDOWN: return translate_key(event.key.keysym);
    case SDL_TEXTINPUT: return translate_text(event.text.text);
    case SDL_MOUSEMOTION: return translate_motion(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return translate_button(event.button);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            on_show.reset();
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<input_event> next_event() {
    if (const auto signal = take_signal())
        return signal;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (const auto translated = translate(event))
            return translated;
    return std::nullopt;
}

// SDL's own wait wakes itself through a second connection to the X server. Such a message can arrive after
// the window is gone, and then kills the program on its way out.
std::optional<input_event> fetch_input(awaited /*what*/, milliseconds patience) {
    if (const auto event = next_event())
        return event;
    terminal_host.wait(patience);
    return next_event();
}

void end_program(int exit_code) {
    SDL_DestroyWindow(window);
    SDL_Quit();
    terminal_host.end_program(exit_code);
}

// The clocks and the standard streams are the terminal's.
host window_host() {
    host table = terminal_host;
    table.graphics = adapter::vga;
    table.has_mouse = true;
    table.show = show;
    table.fetch_input = fetch_input;
    table.end_program = end_program;
    return table;
}

} // namespace

bool find_display() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!start_video_quietly())
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // X takes our pixels as they are, and starting OpenGL would take longer than all the rest. But only
    // OpenGL can convert them for a display whose format SDL doesn't know, such as one of 30 bits.
    if (driver == "x11" && knows_pixel_format())
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

const host* open_window(const char* title) {
    if (find_display()) {
        const int size = comfortable_size();
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size * step_width,
                                  size * step_height, SDL_WINDOW_RESIZABLE);
    }
    if (window && !SDL_GetWindowSurface(window)) {
        terminal_host.print_error(dos::format("The display can't be drawn on: %s\n", SDL_GetError()));
        SDL_DestroyWindow(std::exchange(window, nullptr));
    }
    if (!window) {
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, step_width, step_height);
    static const host table = window_host();
    return &table;
}

} // namespace pc
