#include "wintk/drag.h"

#include "platform/clock.h"
#include "wintk/background.h"
#include "wintk/drawing.h"

#include <algorithm>

namespace {

constexpr int ticks_before_drag = 4;

// The stores hold whole display bytes, so a window must keep its place within a byte.
constexpr int x_step = 8;

bool is_on_screen(const ui_rect& area) {
    return area.x1 >= 0 && area.y1 >= 0 && area.x2 <= bgi::getmaxx() && area.y2 <= bgi::getmaxy();
}

// Where the window's top-left corner may go.
ui_rect corner_range(const ui_window& window, const ui_rect& bounds) {
    return {bounds.x1 + window.x % x_step, bounds.y1, std::min(bounds.x2, bgi::getmaxx()) - window.width,
            std::min(bounds.y2, bgi::getmaxy()) - window.height};
}

// The window's area after a shift, as near to it as is allowed.
ui_rect shifted_area(const ui_window& window, const ui_rect& range, int dx, int dy) {
    int x = std::clamp(window.x + dx, range.x1, range.x2) / x_step * x_step + window.x % x_step;
    if (x > range.x2)
        x -= x_step;
    const int y = std::clamp(window.y + dy, range.y1, range.y2);
    return {x, y, x + window.width, y + window.height};
}

// A second call takes the outline away.
void toggle_outline(const ui_rect& area) {
    const ui_mouse_hidden guard;
    bgi::setwritemode(bgi::put_op::exclusive_or);
    ui_dotted_pen(colour::white);
    ui_outline(area);
    bgi::setwritemode(bgi::put_op::copy);
}

// Gives the area where the outline was when the button went up.
ui_rect follow_mouse(const ui_window& window, const ui_rect& range, const ui_mouse_reading& grab) {
    ui_rect outline = ui_window_area(window);
    toggle_outline(outline);
    for (ui_mouse_reading mouse = grab; mouse.down; mouse = ui_mouse_read()) {
        const ui_rect wanted = shifted_area(window, range, mouse.x - grab.x, mouse.y - grab.y);
        if (wanted != outline) {
            toggle_outline(outline);
            outline = wanted;
            toggle_outline(outline);
        }
    }
    toggle_outline(outline);
    return outline;
}

void move_window(ui_window& window, int x, int y) {
    const ui_mouse_hidden guard;
    if (ui_background_move(window.x, window.y, x, y, *window.background)) {
        window.x = x;
        window.y = y;
    }
}

// Waits long enough to tell a drag from a click, and gives the mouse as it is then.
ui_mouse_reading mouse_after_pause() {
    const std::int64_t start = dos::clock();
    while (dos::clock() - start <= ticks_before_drag) {
    }
    return ui_mouse_read();
}

} // namespace

void ui_window_drag(ui_window& window, const ui_rect& bounds) {
    if (!ui_background_movable(window.background))
        return;
    const ui_rect range = corner_range(window, bounds);
    // What hangs over the screen's edge was never drawn, and could not be carried along.
    const bool can_move =
        is_on_screen(ui_window_area(window)) && bounds.x1 >= 0 && bounds.y1 >= 0 && !range.empty();
    const ui_mouse_reading grab = can_move ? mouse_after_pause() : ui_mouse_reading{};
    if (!ui_mouse_on_title(window, grab)) {
        ui_mouse_await_release();
        return;
    }
    const ui_rect target = follow_mouse(window, range, grab);
    if (target != ui_window_area(window))
        move_window(window, target.x1, target.y1);
}
