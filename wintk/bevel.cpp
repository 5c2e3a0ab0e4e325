/*
 * Draws the raised and sunken edges of buttons and changes one into the other. Faces are given
 * relative to their window and moved to screen coordinates here. Pressing and releasing shift the
 * pixels already on the screen by one, so they must alternate, or the content would wander.
 */
#include "wintk/bevel.h"

#include "wintk/drawing.h"

namespace {

constexpr int slope_width = 2;

void raised_bevel(const ui_window& window, const ui_rect& face) {
    ui_bevel(window, face, colour::white, colour::dark_grey, colour::dark_grey);
}

void sunken_bevel(const ui_window& window, const ui_rect& face) {
    ui_bevel(window, face, colour::dark_grey, colour::light_grey, colour::dark_grey);
}

// Draws a new bevel, and moves `content` down and to the right by `shift`.
void change_look(const ui_window& window, const ui_rect& face, decltype(raised_bevel)& draw_bevel,
                 const ui_rect& content, int shift) {
    // Keeps the mouse pointer out of the saved pixels until the function ends.
    const ui_mouse_hidden guard;
    const ui_rect from = content.moved(window.x, window.y);
    ui_image* saved = ui_image_save(from.x1, from.y1, from.x2, from.y2);
    draw_bevel(window, face);
    ui_image_put(from.x1 + shift, from.y1 + shift, saved, bgi::put_op::copy);
    ui_image_free(saved);
}

} // namespace

void ui_bevel(const ui_window& window, const ui_rect& face, int top_left, int bottom_right, int corners) {
    const ui_rect area = face.moved(window.x, window.y);
    for (int depth = 1; depth <= slope_width; ++depth) {
        const ui_rect ring = area.inset(depth);
        ui_solid_pen(bottom_right);
        bgi::line(ring.x1, ring.y2, ring.x2, ring.y2);
        bgi::line(ring.x2, ring.y1, ring.x2, ring.y2);
        // Drawn second, so this colour wins the top right and bottom left corners, where both
        // pairs of lines meet.
        ui_solid_pen(top_left);
        bgi::line(ring.x1, ring.y1, ring.x2, ring.y1);
        bgi::line(ring.x1, ring.y1, ring.x1, ring.y2);
    }
    bgi::putpixel(area.x2 - 1, area.y1 + 2, corners);
    bgi::putpixel(area.x1 + 2, area.y2 - 1, corners);
}

void ui_draw_button_face(const ui_window& window, const ui_rect& face) {
    const ui_rect area = face.moved(window.x, window.y);
    ui_solid_pen(colour::black);
    ui_outline(area);
    // The outline takes the outermost pixel and the bevel the next two, so the fill starts 3
    // pixels in.
    ui_fill_rect(area.inset(slope_width + 1), colour::light_grey);
    raised_bevel(window, face);
}

void ui_bevel_pressed(const ui_window& window, const ui_rect& face) {
    // On a face from 0 to 20, columns 3 to 16 move to 4 to 17, just inside the bevel at 18 and 19.
    change_look(window, face, sunken_bevel, {face.x1 + 3, face.y1 + 3, face.x2 - 4, face.y2 - 4}, 1);
}

void ui_bevel_released(const ui_window& window, const ui_rect& face) {
    // On a face from 0 to 20, columns 4 to 18 move to 3 to 17. Column 18 is the sunken bevel's
    // light grey edge, which fills the column that the content leaves. The pixels must therefore
    // be saved before the new bevel is drawn.
    change_look(window, face, raised_bevel, {face.x1 + 4, face.y1 + 4, face.x2 - 2, face.y2 - 2}, -1);
}
