// Code page 437, the PC's character set. Source files and the host speak UTF-8; every text that the PC
// shows or reads from its keyboard is one byte per character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The characters 80h to FFh. Below them the code page is ASCII.
inline constexpr std::u32string_view cp437_upper_half = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                                        U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                                        U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                                        U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// The byte for a Unicode character, if the code page has it.
constexpr std::optional<std::uint8_t> cp437_find(char32_t character) {
    if (character < 0x80)
        return static_cast<std::uint8_t>(character);
    const std::size_t place = cp437_upper_half.find(character);
    if (place == std::u32string_view::npos)
        return std::nullopt;
    return static_cast<std::uint8_t>(0x80 + place);
}

// The byte for a Unicode character, as in cp437(U'ü'); '?' if the code page lacks it.
constexpr std::uint8_t cp437(char32_t character) { return cp437_find(character).value_or('?'); }

// Turns UTF-8 into code page 437. What the code page lacks becomes '?'.
std::string cp437(std::string_view utf8_text);

// Turns code page 437 into UTF-8.
std::string utf8(std::string_view cp437_text);

// Splits UTF-8 into its characters. A malformed sequence becomes U+FFFD.
std::u32string unicode(std::string_view utf8_text);
