// Texts on the graphics screen, in code page 437.
//
// A TAB and the byte after it are not drawn but switch to that colour. In the text of a control, "&" marks
// the hotkey letter. Preparing such a text drops the "&" and puts the letter's index in front: "Ö&ffnen"
// becomes "\2Öffnen".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The width and height of a character.
constexpr int ui_char_size = 8;

// Draws from the top-left corner, and leaves `colour` as the drawing colour.
void ui_out_text(int x, int y, std::string_view text, int colour);

int ui_text_width(std::string_view text);

// The width of the first `length` bytes.
int ui_text_prefix_width(std::string_view text, int length);

// Gives the index. If no "&" stands before one of the first 31 characters, that is 0 and the text stays as
// it is.
int ui_prepare_hotkey(std::string& text);

// The part of a control's text that is drawn.
std::string_view ui_shown_text(std::string_view text);

// The hotkey letter of a prepared text.
std::optional<std::uint8_t> ui_hotkey_letter(std::string_view text);

// Whether a key is Alt with that letter.
bool ui_is_hotkey(std::string_view text, int key_code);

// Draws a control's text with the hotkey letter underlined, and leaves black as the drawing colour.
void ui_out_hotkey_text(int x, int y, std::string_view text, int colour);
