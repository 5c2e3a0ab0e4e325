// The raised and the pressed look of a button's face. Rectangles are relative to the window.
#pragma once

#include "wintk/window.h"

// The slopes, two pixels wide, just inside a face's outline.
void ui_bevel(const ui_window& window, const ui_rect& face, int top_left, int bottom_right, int corners);

// An empty raised face with its outline.
void ui_draw_button_face(const ui_window& window, const ui_rect& face);

// These change the slopes and, if memory allows, shift what the face shows by one pixel.
void ui_bevel_pressed(const ui_window& window, const ui_rect& face);
void ui_bevel_released(const ui_window& window, const ui_rect& face);
