/*
 * Measures and draws texts that carry two kinds of code: a tab and a colour byte change the
 * colour, and a first byte from 1 to 31 gives the place of the hotkey letter. Preparing a text
 * turns its '&' into that first byte, and the other hotkey functions read it from there. Neither
 * code takes up width.
 */
#include "wintk/text.h"

#include "platform/bgi.h"
#include "wintk/drawing.h"
#include "wintk/keyboard.h"

namespace {

constexpr char colour_escape = '\t';
constexpr std::size_t max_hotkey_index = 31;

// Takes the characters before the next colour escape off the front of a text.
std::string_view take_piece(std::string_view& text) {
    // Without an escape, find gives npos and the piece is the whole rest.
    const std::string_view piece = text.substr(0, text.find(colour_escape));
    text.remove_prefix(piece.size());
    return piece;
}

// Takes a colour escape off the front of a text and gives its colour; nothing at the end of the text.
std::optional<int> take_colour(std::string_view& text) {
    // A lone tab at the end has no colour byte, so it ends the text and isn't drawn.
    if (text.size() < 2)
        return std::nullopt;
    const auto colour = static_cast<std::uint8_t>(text[1]);
    text.remove_prefix(2);
    return colour;
}

// 0 unless the text is prepared.
int hotkey_index(std::string_view text) {
    const std::size_t index = text.empty() ? 0 : static_cast<std::uint8_t>(text.front());
    // The limit keeps printable first characters, which start at 32, from being taken for an
    // index.
    return index <= max_hotkey_index && index < text.size() ? static_cast<int>(index) : 0;
}

} // namespace

void ui_out_text(int x, int y, std::string_view text, int colour) {
    bgi::settextjustify(bgi::horizontal::left, bgi::vertical::top);
    // The first piece has the caller's colour, and each escape starts another just to the right of
    // the last.
    for (std::optional<int> ink = colour; ink; ink = take_colour(text)) {
        const std::string_view piece = take_piece(text);
        bgi::setcolor(*ink);
        bgi::outtextxy(x, y, piece);
        x += bgi::textwidth(piece);
    }
    bgi::setcolor(colour);
}

int ui_text_width(std::string_view text) {
    int width = 0;
    do
        width += bgi::textwidth(take_piece(text));
    while (take_colour(text));
    return width;
}

int ui_text_prefix_width(std::string_view text, int length) { return ui_text_width(text.substr(0, length)); }

int ui_prepare_hotkey(std::string& text) {
    // A colour escape at the front only looks like an index.
    const bool starts_with_colour =
        text.starts_with(colour_escape) && static_cast<std::uint8_t>(text[1]) < colour::count;
    // A text that is prepared already stays as it is, and the result is 0.
    if (hotkey_index(text) != 0 && !starts_with_colour)
        return 0;
    const std::size_t mark = text.find('&');
    // A missing '&' gives npos and fails the first test. One at the very end has no letter to
    // mark.
    if (mark >= max_hotkey_index || mark + 1 == text.size())
        return 0;
    // "Da&tei" has its mark at 2, so the index is 3 and the text becomes "\3Datei", where text[3]
    // is 't'.
    const auto index = static_cast<char>(mark + 1);
    text.erase(mark, 1);
    text.insert(text.begin(), index);
    return index;
}

std::string_view ui_shown_text(std::string_view text) { return text.substr(hotkey_index(text) != 0 ? 1 : 0); }

std::optional<std::uint8_t> ui_hotkey_letter(std::string_view text) {
    const int index = hotkey_index(text);
    if (index == 0)
        return std::nullopt;
    return text[index];
}

bool ui_is_hotkey(std::string_view text, int key_code) {
    const std::optional<std::uint8_t> letter = ui_hotkey_letter(text);
    return letter && key_code != ui_no_key && key_code == ui_hotkey_codes[*letter];
}

void ui_out_hotkey_text(int x, int y, std::string_view text, int colour) {
    const std::string_view shown = ui_shown_text(text);
    ui_out_text(x, y, shown, colour);
    if (const int index = hotkey_index(text); index != 0) {
        // The shown text lacks the index byte, hence the 1 less: for "\3Datei" the line starts
        // after the width of "Da".
        const int letter_x = x + ui_text_prefix_width(shown, index - 1);
        ui_solid_pen(colour);
        bgi::line(letter_x, y + ui_char_size, letter_x + ui_char_size - 1, y + ui_char_size);
    }
    bgi::setcolor(colour::black);
}
