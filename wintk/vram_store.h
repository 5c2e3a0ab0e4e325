// Backgrounds kept in the display memory beyond the screen. That is a stack, so only the background saved
// last can be restored or moved.
#pragma once

#include "wintk/image.h"
#include "wintk/rect.h"

// The bytes in use in each plane.
inline int ui_vram_top = 0;

// Null if there is no room, as always with 480 rows, where the screen itself reaches into the store.
ui_image* ui_store_to_vram(const ui_rect& area);

// Puts a background back and frees its header. False, with nothing done, for a header of another store.
bool ui_restore_from_vram(int x, int y, ui_image* header);

enum class ui_vram_direction { restore, save };

// Pushes the header's rectangle at (x, y) on to the stack, or pops it. False if the stack has too little
// room, or holds too little.
bool ui_vram_copy(ui_vram_direction direction, int x, int y, const ui_image& header);

// Moves the pixels that lie over a background, which is then the one of the new place. The two x must be a
// multiple of 8 apart.
void ui_vram_move(int old_x, int old_y, int new_x, int new_y, const ui_image& header);
