// The text console: 80 columns by 25 rows of code page 437, counted from 1, and the keys typed at it.
#pragma once

#include <string>
#include <string_view>

namespace con {

// Standard output. It uses the whole screen whatever the text window, and "\n" starts a new line.
void print(std::string_view text);

enum class device { console, nul };

// Sends standard output to the screen or nowhere.
void reopen_stdout(device target);

// Confines the calls below to a part of the screen, and puts the cursor in its top-left corner. Corners
// that make no such part are ignored.
void window(int left, int top, int right, int bottom);

// Output that wraps and scrolls inside the text window. "\n" only moves down; a new line is "\r\n".
void putch(char character);
void cputs(std::string_view text);

// A place outside the text window is ignored.
void gotoxy(int column, int row);
void clrscr();
void clreol();

// Whether a key is waiting. With a display this shows the screen and keeps a pace of 25 calls a second:
// that is the speed of this PC, and what lets a person watch a program that never waits.
bool kbhit();

// Waits for a key and gives its character, without echo. A key that has none gives 0, as does the end
// of input.
int getch();

// Reads a line with echo and Backspace, and gives it without its end.
std::string read_line(std::size_t max_length);

// The last text screen that held anything, as lines of UTF-8 without trailing blanks.
std::string last_screen();

// For the rest of the platform: what a change of display mode does to the console, and switching on.
void clear_for_mode_change();
void reset();

} // namespace con
