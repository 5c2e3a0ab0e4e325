/*
 * Converts between UTF-8 and code page 437 one character at a time. Both readers of UTF-8 rely on
 * take_character, which removes at least one byte at each call, so their loops end on malformed
 * input too.
 */
#include "platform/cp437.h"

#include <bit>

namespace {

constexpr char32_t malformed = U'\uFFFD';

bool is_continuation(char byte) { return (byte & 0xC0) == 0x80; }

// Takes the first character off a text that is not empty.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: C3h is 11000011, so 2. None means ASCII,
    // and a single one marks a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return malformed;

    // Keeps the lead's own bits: C3h BCh gives 3, then 3 << 6 | 3Ch = FCh, which is ü.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that doesn't fit is left in the text and starts the next character.
        if (text.empty() || !is_continuation(text.front()))
            return malformed;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // ASCII spelled in several bytes is refused: C1h 81h would be 41h.
    return character < 0x80 ? malformed : character;
}

// No character of the code page takes more than three bytes.
void append_utf8(std::string& text, char32_t character) {
    if (character < 0x800) {
        text += static_cast<char>(0xC0 | character >> 6);
    } else {
        text += static_cast<char>(0xE0 | character >> 12);
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (character & 0x3F));
}

} // namespace

std::u32string unicode(std::string_view utf8_text) {
    std::u32string characters;
    while (!utf8_text.empty())
        characters += take_character(utf8_text);
    return characters;
}

std::string cp437(std::string_view utf8_text) {
    std::string text;
    while (!utf8_text.empty())
        text += static_cast<char>(cp437(take_character(utf8_text)));
    return text;
}

std::string utf8(std::string_view cp437_text) {
    std::string text;
    for (const char character : cp437_text) {
        const auto code = static_cast<std::uint8_t>(character);
        if (code < 0x80)
            text += character;
        else
            append_utf8(text, cp437_upper_half[code - 0x80]);
    }
    return text;
}
