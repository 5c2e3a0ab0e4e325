// The editor for one line of black text on white, whose top-left corner is at (x, y).
#pragma once

#include <string>
#include <string_view>

// Inverts the cursor block, which is taller in insert mode.
void ui_draw_text_cursor(int x, int y, std::string_view text, int cursor, bool insert);

// Inverts it back.
void ui_hide_text_cursor(int x, int y, std::string_view text, int cursor, bool insert);

// Applies a key to a line whose cursor is showing, and tells whether it was one for the editor: an
// accepted character for which there is room, Backspace, Del, Home, End, Left, Right or Ins.
bool ui_line_edit_key(int x, int y, std::string& text, std::string_view accepted, int key_code,
                      int max_length, bool comma_to_point, int& cursor, bool& insert);
