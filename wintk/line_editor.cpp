/*
 * Edits one line by working out its next state from a key and then updating the screen by the
 * difference. ui_line_edit_key tries the key as a character first and as an editing key second,
 * and copies the new state back to the caller at the end. The cursor is an inversion of what is on
 * the screen, so it has to be removed with the state it was drawn with before the text changes,
 * and drawn again last.
 */
#include "wintk/line_editor.h"

#include "platform/key.h"
#include "wintk/drawing.h"
#include "wintk/image.h"
#include "wintk/mouse.h"
#include "wintk/text.h"

#include <algorithm>
#include <optional>

namespace {

// A line as it stands after a key.
struct line_state {
    std::string text;
    int cursor;
    bool insert;

    int length() const { return static_cast<int>(text.size()); }
    bool operator==(const line_state&) const = default;
};

bool has_room(const line_state& line, int max_length) {
    // Overwriting a character needs no more room: in a full line of 8, insert mode fails with 9 <=
    // 8, while overwriting at cursor 3 passes with 8 <= 8.
    const bool replaces = !line.insert && line.cursor < line.length();
    return line.length() + (replaces ? 0 : 1) <= max_length;
}

line_state after_character(line_state line, char character) {
    // A count of 0 inserts. At the end of the text there is nothing to replace, so overwriting
    // appends there.
    line.text.replace(line.cursor, line.insert ? 0 : 1, 1, character);
    ++line.cursor;
    return line;
}

std::optional<line_state> after_editing_key(line_state line, int key_code) {
    // A key that has no effect, such as Left at the start, still returns the line and counts as
    // handled; only an unknown key gives nullopt.
    switch (key_code) {
    case key::backspace:
        if (line.cursor > 0)
            line.text.erase(--line.cursor, 1);
        break;
    // At the end of the text this erases nothing.
    case key::del: line.text.erase(line.cursor, 1); break;
    case key::home: line.cursor = 0; break;
    case key::end: line.cursor = line.length(); break;
    case key::left: line.cursor = std::max(line.cursor - 1, 0); break;
    case key::right: line.cursor = std::min(line.cursor + 1, line.length()); break;
    case key::insert: line.insert = !line.insert; break;
    default: return std::nullopt;
    }
    return line;
}

// Draws the new text from the first cell that the key can have changed.
void redraw_tail(int x, int y, const line_state& before, const line_state& after) {
    // Backspace changes the cell at the new cursor, and a typed character the one at the old, so
    // the smaller of the two is the start.
    const int first = std::min(before.cursor, after.cursor);
    const int left = x + ui_text_prefix_width(after.text, first);
    const bool shortened = after.length() < before.length();
    // A shortened line must be cleared as far as the old text reached, and one cell more.
    const int right = x + (shortened ? ui_text_width(before.text) + ui_char_size : ui_text_width(after.text));
    ui_fill_rect({left, y, right, y + ui_char_size}, colour::white);
    ui_out_text(left, y, std::string_view(after.text).substr(first), colour::black);
}

void show_change(int x, int y, const line_state& before, const line_state& after) {
    const ui_mouse_hidden guard;
    ui_hide_text_cursor(x, y, before.text, before.cursor, before.insert);
    if (after.text != before.text)
        redraw_tail(x, y, before, after);
    ui_draw_text_cursor(x, y, after.text, after.cursor, after.insert);
}

} // namespace

void ui_draw_text_cursor(int x, int y, std::string_view text, int cursor, bool insert) {
    const int left = x + ui_text_prefix_width(text, cursor);
    const int bottom = y + ui_char_size;
    // The bottom row is included, so the block is 6 rows high in insert mode and 2 otherwise.
    const int top = bottom - (insert ? 5 : 1);
    // If memory is short the image is null, and the next two calls do nothing.
    ui_image* block = ui_image_save(left, top, left + ui_char_size - 1, bottom);
    ui_image_put(left, top, block, bgi::put_op::inverse);
    ui_image_free(block);
}

void ui_hide_text_cursor(int x, int y, std::string_view text, int cursor, bool insert) {
    // Inverting twice restores the pixels, provided the arguments are those the cursor was drawn
    // with.
    ui_draw_text_cursor(x, y, text, cursor, insert);
}

bool ui_line_edit_key(int x, int y, std::string& text, std::string_view accepted, int key_code,
                      int max_length, bool comma_to_point, int& cursor, bool& insert) {
    // This comes before the search in `accepted`, which therefore has to contain the point and not
    // the comma.
    if (comma_to_point && key_code == ',')
        key_code = '.';
    // The text may have been shortened by its owner since the last key.
    const line_state before = {text, std::clamp(cursor, 0, static_cast<int>(text.size())), insert};
    const auto character = static_cast<char>(key_code);
    // The first test keeps an extended code, cut down to a char, from passing for an accepted
    // character.
    const bool typed = key_code < key::extended && accepted.find(character) != std::string_view::npos &&
                       has_room(before, max_length);
    std::optional<line_state> after =
        typed ? after_character(before, character) : after_editing_key(before, key_code);
    if (!after)
        return false;
    // A full line has no cell after its last character.
    if (after->cursor == max_length && after->cursor > before.cursor)
        --after->cursor;

    // The cursor has been corrected by now. In a full line of 8, Right at cursor 7 goes to 8 and
    // back to 7, which is no change and draws nothing.
    if (*after != before)
        show_change(x, y, before, *after);
    text = after->text;
    cursor = after->cursor;
    insert = after->insert;
    return true;
}
