// Turns the text art of the bitmap fonts into glyphs while compiling.
//
// A font is a list of strips, each a few glyphs side by side with one blank between them. The first line of
// a strip names each character above its glyph's left edge; in the lines below, '#' is ink and '.' is paper.
// The blank is not drawn, and the glyph under '□' stands in for every other character that isn't.
#pragma once

#include "platform/cp437.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace font::art {

inline constexpr std::size_t glyph_width = 8;
inline constexpr std::size_t glyph_pitch = glyph_width + 1;

// The codes of the two glyphs whose names the code page's table lacks.
inline constexpr std::uint8_t stand_in_code = 0;
inline constexpr std::uint8_t triangle_code = 16;

// A constant expression cannot throw, so malformed art stops the compiler here.
constexpr void require(bool well_formed) {
    if (!well_formed)
        throw std::invalid_argument("malformed glyph art");
}

constexpr std::uint8_t code_of(char32_t name) {
    switch (name) {
    case U'□': return stand_in_code;
    case U'►': return triangle_code;
    default: return cp437_find(name).value();
    }
}

constexpr std::uint8_t read_row(std::u32string_view pixels) {
    std::uint8_t bits = 0;
    for (const char32_t pixel : pixels) {
        require(pixel == '#' || pixel == '.');
        bits = bits << 1 | (pixel == '#');
    }
    return bits;
}

template <typename Glyph>
constexpr void read_strip(std::u32string_view strip, std::array<Glyph, 256>& glyphs) {
    strip.remove_prefix(1); // the line break that opens the raw string
    const std::u32string_view names = strip.substr(0, strip.find('\n'));
    const std::u32string_view rows = strip.substr(names.size() + 1);
    const std::size_t row_length = names.size() + glyph_width;
    require(rows.size() == row_length * std::tuple_size_v<Glyph>);

    for (std::size_t left = 0; left < names.size(); left += glyph_pitch) {
        Glyph& glyph = glyphs[code_of(names[left])];
        require(glyph == Glyph{});
        for (std::size_t y = 0; y < glyph.size(); ++y)
            glyph[y] = read_row(rows.substr(y * row_length + left, glyph_width));
    }
}

// The glyphs of all characters, by their codes.
template <typename Glyph>
constexpr std::array<Glyph, 256> read_font(std::span<const std::u32string_view> strips) {
    std::array<Glyph, 256> glyphs = {};
    for (const std::u32string_view strip : strips)
        read_strip(strip, glyphs);
    for (std::size_t code = 0; code < glyphs.size(); ++code)
        if (code != ' ' && glyphs[code] == Glyph{})
            glyphs[code] = glyphs[stand_in_code];
    return glyphs;
}

} // namespace font::art
