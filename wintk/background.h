// What lies under a window, kept in the first store that takes it: display memory, a temporary file, or
// the heap.
#pragma once

#include "wintk/image.h"
#include "wintk/rect.h"

// Null if no store takes it.
ui_image* ui_background_save(const ui_rect& area);

// Puts a background back and releases it.
void ui_background_restore(int x, int y, ui_image* background);

// Only a background in display memory or in a file can be moved. Null can't.
bool ui_background_movable(const ui_image* background);

// Moves a window's pixels over a movable background, and tells whether that worked.
bool ui_background_move(int old_x, int old_y, int new_x, int new_y, ui_image& background);

// Releases a background without showing it, for when all windows go at once. Null is ignored.
void ui_background_discard(ui_image* background);
