/*
 * Checks the glyph tables of the bitmap fonts and the stroked small font for what readable screens
 * rely on: glyphs can be told apart, stay in their cells and fit the space meant for labels. No
 * machine is needed, since a glyph depends only on its code and, for the small font, its size. The
 * helpers build sets of characters, and the tests pass each one to the font under test.
 */
#include "platform/cp437.h"
#include "platform/fonts/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// This code lies below the blank, outside the ranges listed further down, so it is added by hand.
constexpr std::uint8_t triangle = 16;
constexpr std::uint8_t undrawn = cp437(U'╬');

std::string characters_from(int first, int last) {
    std::string characters;
    // Both ends are included. The counter is an int, so a range may end at 255 without wrapping
    // round.
    for (int code = first; code <= last; ++code)
        characters += static_cast<char>(code);
    return characters;
}

// All that can be typed into a field or stands in a text, and one character that gets the stand-in.
std::string bitmap_characters() {
    return characters_from(' ', '~') + characters_from(128, 173) + characters_from(224, 238) +
           cp437("°√─«»") + static_cast<char>(triangle) + static_cast<char>(undrawn);
}

// With the blank and the stand-in among the characters, this also finds a glyph that is empty or missing.
template <typename ShapeOf>
void expect_distinct(std::string_view characters, ShapeOf shape_of) {
    // Maps each shape to the first character that has it.
    std::map<decltype(shape_of(0)), int> owners;
    // emplace leaves an existing entry alone, so a shape already taken returns its earlier owner
    // and the comparison fails. Reading the text as unsigned bytes keeps codes above 127 positive.
    for (const std::uint8_t code : characters)
        EXPECT_EQ(owners.emplace(shape_of(code), code).first->second, code) << "two characters look alike";
}

int small_width(std::string_view text, int size) {
    int width = 0;
    for (const char character : text)
        width += font::small_glyph(character, size).advance;
    return width;
}

TEST(font, graphics_glyphs_differ_even_without_their_last_row) {
    expect_distinct(bitmap_characters(), [](std::uint8_t code) {
        font::glyph_8x8 glyph = font::graphics_glyph(code);
        // Changes only a copy. Two characters must not depend on the bottom row alone to be told
        // apart.
        glyph.back() = 0;
        return glyph;
    });
}

TEST(font, text_glyphs_differ) {
    expect_distinct(bitmap_characters(), [](std::uint8_t code) { return font::text_glyph(code); });
}

TEST(font, small_glyphs_differ) {
    expect_distinct(characters_from(' ', '~') + static_cast<char>(undrawn), [](std::uint8_t code) {
        // The ends of all strokes go into one vector of numbers, which can be compared and so can
        // serve as a key of the map.
        std::vector<int> ends;
        for (const font::stroke& line : font::small_glyph(code, 4).strokes)
            ends.insert(ends.end(), {line.x1, line.y1, line.x2, line.y2});
        return ends;
    });
}

TEST(font, only_the_blank_is_blank) {
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(font::graphics_glyph(code) == font::glyph_8x8{}, code == ' ') << code;
        EXPECT_EQ(font::text_glyph(code) == font::glyph_8x16{}, code == ' ') << code;
        EXPECT_EQ(font::small_glyph(code, 4).strokes.empty(), code == ' ') << code;
    }
}

TEST(font, only_the_rule_touches_the_next_cell) {
    // The lowest bit is the rightmost pixel. Left blank, it keeps neighbours apart; the rule sets
    // it so that a row of rules forms an unbroken line.
    const auto in_last_column = [](std::uint8_t row) { return (row & 1) != 0; };
    for (int code = 0; code < 256; ++code) {
        const bool is_rule = code == cp437(U'─');
        EXPECT_EQ(std::ranges::any_of(font::graphics_glyph(code), in_last_column), is_rule) << code;
        EXPECT_EQ(std::ranges::any_of(font::text_glyph(code), in_last_column), is_rule) << code;
    }
}

TEST(font, strokes_stay_inside_their_cell) {
    for (const int size : {4, 5}) {
        for (int code = 0; code < 256; ++code) {
            const font::stroked_glyph glyph = font::small_glyph(code, size);
            for (const font::stroke& line : glyph.strokes) {
                EXPECT_GE(std::min({line.x1, line.y1, line.x2, line.y2}), 0) << code;
                // One column stays free as a gap: with an advance of 5, strokes may use x = 0 to
                // 3.
                EXPECT_LT(std::max(line.x1, line.x2), glyph.advance - 1) << code;
                EXPECT_LT(std::max(line.y1, line.y2), font::small_height(size)) << code;
            }
        }
    }
}

TEST(font, chart_labels_fit_their_places) {
    for (const char digit : characters_from('0', '9'))
        EXPECT_EQ(font::small_glyph(digit, 4).advance, 5) << digit;
    // The five digits take 25 pixels, which leaves 3 for the point. A wider digit or point would
    // break the limit.
    EXPECT_LE(small_width("19.123", 4), 28);
    EXPECT_LE(small_width(" 800", 4), 25);
    EXPECT_LE(small_width(" 14.000", 4), 45);
    EXPECT_LE(font::small_height(4), 10);

    EXPECT_LE(small_width("Generation: 800", 5), 115);
    EXPECT_LE(small_width("Scale: 1:12345", 5), 120);
    EXPECT_LE(font::small_height(5), 14);
}

} // namespace
