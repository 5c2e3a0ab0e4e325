// The bars and frames that windows and controls are made of.
#pragma once

#include "platform/colour.h"
#include "wintk/rect.h"

// Choose thin lines of a colour, solid or dotted, for what is drawn next.
void ui_solid_pen(int colour);
void ui_dotted_pen(int colour);

// An outline in the current pen.
void ui_outline(const ui_rect& area);

// An outline `inset` pixels inside an area, with a gap in its top for a caption unless that is null.
void ui_outline_with_gap(const ui_rect& area, int inset, const char* caption);

void ui_fill_rect(const ui_rect& area, int colour);

// Fills with a plain colour or a checkerboard, whichever the colour byte stands for.
void ui_fill_colour(const ui_rect& area, int colour_byte);

// Inverts all colours; a second call brings them back.
void ui_highlight(const ui_rect& area);
