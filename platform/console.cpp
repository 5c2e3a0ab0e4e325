/*
 * Keeps a text console on the display's grid of cells. Printed text and typed echo use the whole
 * screen, putch and cputs the text window, but all of them write through put_cell and line_feed
 * and share one cursor. That cursor belongs to the display and counts from 0, while callers count
 * from 1; window and gotoxy convert. The text window, the pace of kbhit and a copy of the last
 * screen cleared are kept here.
 */
#include "platform/console.h"

#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/key.h"

#include <algorithm>

namespace con {
namespace {

constexpr pc::milliseconds poll_interval(40);
constexpr int tab_width = 8;

// Columns and rows from 0, corners included.
struct area {
    int left, top, right, bottom;
};

constexpr area whole_screen = {0, 0, display::text_columns - 1, display::text_rows - 1};

struct console_state {
    area text_window = whole_screen;
    device standard_output = device::console;
    pc::milliseconds next_poll = {};
    // The last screen that held anything when it was cleared.
    display::text_screen wiped = {};
};

console_state console;

display::text_screen& screen() { return display::state().text; }

// The cells of a screen that was never filled hold zeros.
std::string_view trimmed(const display::text_row& cells) {
    const std::string_view text(cells.data(), cells.size());
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // empty. The explicit length 2 is what makes the zero part of the set.
    return text.substr(0, text.find_last_not_of(std::string_view(" \0", 2)) + 1);
}

bool is_empty(const display::text_screen& text) {
    return std::ranges::all_of(text.rows,
                               [](const display::text_row& cells) { return trimmed(cells).empty(); });
}

void blank(int row, int left, int right) {
    // The column right is included, hence the + 1.
    std::fill(screen().rows[row].begin() + left, screen().rows[row].begin() + right + 1, ' ');
}

void move_cursor(int column, int row) {
    screen().cursor_column = column;
    screen().cursor_row = row;
}

void line_feed(const area& within) {
    if (screen().cursor_row < within.bottom) {
        ++screen().cursor_row;
        return;
    }
    // Rows are copied from the top down, so each is read before it is overwritten. The cursor
    // stays in its row.
    for (int row = within.top; row < within.bottom; ++row)
        std::copy_n(screen().rows[row + 1].begin() + within.left, within.right - within.left + 1,
                    screen().rows[row].begin() + within.left);
    blank(within.bottom, within.left, within.right);
}

void put_cell(char character, const area& within) {
    screen().rows[screen().cursor_row][screen().cursor_column] = character;
    // The wrap comes as soon as the last column is filled: a character in column 79 of the whole
    // screen moves the cursor to column 0 of the next row, and one in the bottom right corner
    // scrolls at once.
    if (++screen().cursor_column > within.right) {
        screen().cursor_column = within.left;
        line_feed(within);
    }
}

void put(char character, const area& within) {
    int& column = screen().cursor_column;
    switch (character) {
    case '\a': break;
    case '\b': column = std::max(column - 1, within.left); break;
    case '\n': line_feed(within); break;
    case '\r': column = within.left; break;
    case '\t':
        // Writes at least one space, so a tab at offset 3 goes to 8 and one at offset 8 goes on to
        // 16. The reference column follows the cursor as put_cell moves it; a wrap brings the
        // offset to 0, which ends the loop too.
        do
            put_cell(' ', within);
        while ((column - within.left) % tab_width != 0);
        break;
    default: put_cell(character, within);
    }
}

// Unlike a backspace in the output, this also goes back over the end of a row.
void erase_typed_character() {
    // From column 0 it goes to column 79 of the row above. In the top left corner the cursor stays
    // and only that cell is blanked.
    if (screen().cursor_column > 0)
        --screen().cursor_column;
    else if (screen().cursor_row > 0)
        move_cursor(whole_screen.right, screen().cursor_row - 1);
    blank(screen().cursor_row, screen().cursor_column, screen().cursor_column);
}

int character_of(std::uint16_t key_word) { return key_word & 0xFF; }

} // namespace

void print(std::string_view text) {
    if (console.standard_output == device::nul)
        return;
    for (const char character : text) {
        // put takes a line feed as a move straight down, so the return to column 0 is added here.
        if (character == '\n')
            put('\r', whole_screen);
        put(character, whole_screen);
    }
}

void reopen_stdout(device target) { console.standard_output = target; }

void window(int left, int top, int right, int bottom) {
    if (left < 1 || left > right || right > display::text_columns || top < 1 || top > bottom ||
        bottom > display::text_rows)
        return;
    console.text_window = {left - 1, top - 1, right - 1, bottom - 1};
    // Must follow the new window, because gotoxy counts from its corner.
    gotoxy(1, 1);
}

void putch(char character) { put(character, console.text_window); }

void cputs(std::string_view text) {
    for (const char character : text)
        putch(character);
}

void gotoxy(int column, int row) {
    const area& within = console.text_window;
    if (column >= 1 && column <= within.right - within.left + 1 && row >= 1 &&
        row <= within.bottom - within.top + 1)
        move_cursor(within.left + column - 1, within.top + row - 1);
}

void clrscr() {
    // Must come before the blanking. A second clearing in a row finds the screen empty and so
    // keeps the copy from the first.
    if (!is_empty(screen()))
        console.wiped = screen();
    for (int row = console.text_window.top; row <= console.text_window.bottom; ++row)
        blank(row, console.text_window.left, console.text_window.right);
    gotoxy(1, 1);
}

void clreol() {
    // print can leave the cursor to the right of the window, where there is nothing to blank and
    // the range would run backwards.
    if (screen().cursor_column <= console.text_window.right)
        blank(screen().cursor_row, screen().cursor_column, console.text_window.right);
}

bool kbhit() {
    const pc::host& host = pc::current_host();
    // After a deadline of 1000 next_poll is 1040: a call at 1010 collects until 1040, one at 1100
    // only until 1100. The next deadline counts from this one, so a late call is not made up for
    // by a burst of quick ones.
    const pc::milliseconds deadline = std::max(console.next_poll, host.uptime());
    input::collect_until(deadline);
    if (host.graphics != pc::adapter::none)
        console.next_poll = deadline + poll_interval;
    return input::key_waiting();
}

int getch() { return character_of(input::take_key(pc::awaited::key).value_or(0)); }

std::string read_line(std::size_t max_length) {
    std::string line;
    // The end of input ends the loop as Enter does, and what was typed up to then is returned.
    while (const auto key_word = input::take_key(pc::awaited::line)) {
        const int character = character_of(*key_word);
        if (character == key::enter)
            break;
        // A full line takes no more characters and echoes none, but Backspace and Enter still
        // work.
        if (character == key::backspace && !line.empty()) {
            line.pop_back();
            erase_typed_character();
        } else if (character >= key::space && line.size() < max_length) {
            line += static_cast<char>(character);
            put_cell(line.back(), whole_screen);
        }
    }
    put('\r', whole_screen);
    put('\n', whole_screen);
    return line;
}

std::string last_screen() {
    std::string text;
    for (const display::text_row& cells : (is_empty(screen()) ? console.wiped : screen()).rows)
        text.append(trimmed(cells)) += '\n';
    // Drops the blank rows at the bottom. If all are blank, npos + 1 is 0 and the whole text goes.
    text.erase(text.find_last_not_of('\n') + 1);
    // A control character in a cell would be obeyed by the host's terminal.
    std::ranges::replace_if(
        text, [](std::uint8_t code) { return code < key::space && code != '\n'; }, '?');
    return text.empty() ? text : utf8(text) + '\n';
}

void clear_for_mode_change() {
    // Comes first, so that clrscr blanks the whole screen and not just the old window.
    console.text_window = whole_screen;
    clrscr();
}

void reset() {
    clear_for_mode_change();
    // Comes last, because the clearing may just have saved a screen in wiped, which is to be
    // dropped too.
    console = {};
}

} // namespace con
