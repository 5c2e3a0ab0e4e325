// The toolkit's mouse: its state, its cursor shapes, and hiding the cursor while something is drawn.
#pragma once

#include "platform/display.h"
#include "wintk/rect.h"

// The cursor is visible while this is 1.
inline int ui_mouse_level = 0;

inline bool ui_mouse_present = false;

extern const display::pointer_shape ui_cursor_arrow;
extern const display::pointer_shape ui_cursor_disk;

constexpr int ui_mouse_installed = 0xFFFF;

// Resets the driver. Gives ui_mouse_installed if there is one, else 0.
int ui_mouse_reset();

// These nest: the cursor comes back with the show that matches the first hide.
void ui_mouse_hide();
void ui_mouse_show();

// Hides the cursor while it lives.
struct ui_mouse_hidden {
    ui_mouse_hidden() { ui_mouse_hide(); }
    ~ui_mouse_hidden() { ui_mouse_show(); }
    ui_mouse_hidden(const ui_mouse_hidden&) = delete;
    ui_mouse_hidden& operator=(const ui_mouse_hidden&) = delete;
};

void ui_mouse_set_cursor(const display::pointer_shape& shape);

// Each of these asks the driver anew, and gives 0 if there is no mouse.
int ui_mouse_buttons();
int ui_mouse_x();
int ui_mouse_y();

// The mouse at one moment. A handler takes one reading for each decision, because the button may go up
// between any two.
struct ui_mouse_reading {
    int x = 0;
    int y = 0;
    bool down = false; // the left button

    bool over(const ui_rect& area) const { return area.contains(x, y); }
};

ui_mouse_reading ui_mouse_read();

// Waits until the left button is up.
void ui_mouse_await_release();
