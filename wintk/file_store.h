// Backgrounds kept in temporary files. A file holds the image header and then the rows from the top, each
// as the whole display bytes of planes 3, 2, 1 and 0.
#pragma once

#include "wintk/image.h"
#include "wintk/rect.h"

#include <bitset>
#include <string>

// Which of the numbered files hold a background.
inline std::bitset<128> ui_temp_used;

// The folder for the files. If it is empty, TMP names it, or else TEMP, or else it is the current one.
inline std::string ui_temp_dir;

std::string ui_tempfile_name(int number);

// Takes the lowest number whose name is free. Null, with no file left behind, on any failure.
ui_image* ui_store_to_tempfile(const ui_rect& area);

// The rest give false, and change nothing, unless the header is that of a file in use.

// Puts a background back, and keeps its file.
bool ui_restore_from_tempfile(int x, int y, const ui_image& header);

// Deletes the file and frees the header.
bool ui_tempfile_release(ui_image* header);

// Moves the pixels that lie over a background, which is then the one of the new place. The two x must be a
// multiple of 8 apart. It takes two more files; if that fails, the pixels stay where they were.
bool ui_tempfile_move(int old_x, int old_y, int new_x, int new_y, ui_image& header);
