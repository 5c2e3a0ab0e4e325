/*
 * Thin helpers over the graphics library for pens, frames and fills. The pen functions set a state
 * that persists, and ui_outline draws with whatever pen was chosen last.
 */
#include "wintk/drawing.h"

#include "platform/bgi.h"
#include "wintk/planes.h"

namespace {

constexpr std::uint16_t every_other_pixel = 0xAAAA;

} // namespace

void ui_solid_pen(int colour) {
    bgi::setcolor(colour);
    bgi::setlinestyle(bgi::line_style::solid);
}

void ui_dotted_pen(int colour) {
    bgi::setcolor(colour);
    bgi::setlinestyle(bgi::line_style::user, every_other_pixel);
}

void ui_outline(const ui_rect& area) { bgi::rectangle(area.x1, area.y1, area.x2, area.y2); }

void ui_outline_with_gap(const ui_rect& area, int inset, const char* caption) {
    const ui_rect frame = area.inset(inset);
    if (!caption) {
        ui_outline(frame);
        return;
    }
    // One stroke runs from the gap's left end around the frame to its right end. A caption 40
    // pixels wide leaves x1 + 9 to x1 + 58 open, whatever the inset.
    bgi::moveto(area.x1 + 9, frame.y1);
    bgi::lineto(frame.x1, frame.y1);
    bgi::lineto(frame.x1, frame.y2);
    bgi::lineto(frame.x2, frame.y2);
    bgi::lineto(frame.x2, frame.y1);
    bgi::lineto(area.x1 + bgi::textwidth(caption) + 18, frame.y1);
}

void ui_fill_rect(const ui_rect& area, int colour) {
    bgi::setfillstyle(colour);
    bgi::bar(area.x1, area.y1, area.x2, area.y2);
}

void ui_fill_colour(const ui_rect& area, int colour_byte) {
    // Values from colour::count upwards mean a checkerboard.
    if (colour_byte < colour::count)
        ui_fill_rect(area, colour_byte);
    else
        ui_fill_dither(area, colour_byte);
}

void ui_highlight(const ui_rect& area) {
    bgi::setcolor(colour::white);
    ui_invert_rect(area);
}
