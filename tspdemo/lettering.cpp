/*
 * Turns short texts into pictures by copying glyphs out of text art held in string constants. Each
 * sheet has several glyphs side by side. For each character, glyph_of finds its sheet and cuts its
 * part out of the rows, draw_glyph sets a pixel for each ink mark, and lettered moves on to the
 * right. The text pictures are painted on each call and returned by value, while the ten digits
 * are painted once and then shared.
 */
#include "tspdemo/palette.h"
#include "tspdemo/pictures.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Enough for a text without g, j, p or y. A text with one of these needs full_height, since
// draw_glyph doesn't compare its rows with the picture's height.
constexpr int capital_height = 11;
constexpr int full_height = 14; // with the tails of g, j, p and y
// Added after each character. The sheets themselves hold no space between letters.
constexpr int letter_spacing = 2;
// The digits in the face are 8 pixels wide, so 3 blank columns remain on the right. They keep the
// digits apart when put_number sets the pictures edge to edge.
constexpr int small_digit_width = 11;

// Any other mark in a glyph leaves its pixel untouched.
constexpr char ink = '#';
// Ends a glyph within a row. Blank parts of a glyph must therefore be dots, because a space there
// would shift all glyphs after it by one.
constexpr char separator = ' ';

// Rows of text art, from the top. Those below the baseline may be left out.
using art = std::array<std::string_view, full_height>;

// Some characters, and their glyphs side by side.
struct glyph_sheet {
    // In the order of the glyphs: a character's position here is the number of glyphs to skip in
    // each row. G is at 3 in the first sheet, so three separators come before it.
    std::u32string_view characters;
    // A row that isn't empty needs a part for each character, as wide as that character's part in
    // the first row. The first row can't be left out, because lettered takes the width from it.
    art rows;
};

// A bold face that has just the characters which the salesman needs.
// clang-format off
constexpr glyph_sheet face[] = {
    {U"ACDGLMPSW", {
        "...###... ..#####.. #######.. ..#####.. ##..... ##.......## #######. .######. ##...##...##",
        "...###... .##...##. ##....##. .##...##. ##..... ###.....### ##...### ###..### ##...##...##",
        "..##.##.. ##.....## ##.....## ##.....## ##..... ###.....### ##....## ##....## ##...##...##",
        "..##.##.. ##....... ##.....## ##....... ##..... ####...#### ##....## ###..... ##..####..##",
        "..##.##.. ##....... ##.....## ##....... ##..... ####...#### ##...### .####... .##.####.##.",
        ".##...##. ##....... ##.....## ##...#### ##..... ##.##.##.## #######. ...####. .##.#..#.##.",
        ".##...##. ##....... ##.....## ##.....## ##..... ##.##.##.## ##...... .....### .##.#..#.##.",
        ".#######. ##....... ##.....## ##.....## ##..... ##..###..## ##...... ......## .####..####.",
        "##.....## ##.....## ##.....## ##.....## ##..... ##..###..## ##...... ##....## ..###..###..",
        "##.....## .##...##. ##....##. .##...### ##..... ##...#...## ##...... ###..### ..##....##..",
        "##.....## ..#####.. #######.. ..#####.# ####### ##...#...## ##...... .######. ..##....##..",
    }},
    {U"aceghijklnop", {
        "....... ...... ....... ....... ##..... ## .## ##..... ## ....... ....... .......",
        "....... ...... ....... ....... ##..... ## .## ##..... ## ....... ....... .......",
        "....... ...... ....... ....... ##..... .. ... ##..... ## ....... ....... .......",
        ".#####. .####. .#####. .###.## ##.###. ## .## ##...## ## ##.###. .#####. ##.###.",
        "##...## ##..## ##...## ##..### ###..## ## .## ##..##. ## ###..## ##...## ###..##",
        ".....## ##.... ##...## ##...## ##...## ## .## ##.##.. ## ##...## ##...## ##...##",
        ".###### ##.... ####### ##...## ##...## ## .## ####... ## ##...## ##...## ##...##",
        "##...## ##.... ##..... ##...## ##...## ## .## ####... ## ##...## ##...## ##...##",
        "##...## ##.... ##..... ##...## ##...## ## .## ##.##.. ## ##...## ##...## ##...##",
        "##..### ##..## ##...## ##..### ##...## ## .## ##..##. ## ##...## ##...## ###..##",
        ".###.## .####. .#####. .###.## ##...## ## .## ##...## ## ##...## .#####. ##.###.",
        "....... ...... ....... .....## ....... .. .## ....... .. ....... ....... ##.....",
        "....... ...... ....... ##...## ....... .. .## ....... .. ....... ....... ##.....",
        "....... ...... ....... .#####. ....... .. ##. ....... .. ....... ....... ##.....",
    }},
    {U"rstuwy-© ", {
        "..... ...... ..... ....... .......... ........ .... ...#####... ...",
        "..... ...... .##.. ....... .......... ........ .... ..#.....#.. ...",
        "..... ...... .##.. ....... .......... ........ .... .#..###..#. ...",
        "##.## .####. ##### ##...## ##..##..## ##....## .... #..#...#..# ...",
        "##### ##..## .##.. ##...## ##..##..## ##....## .... #..#......# ...",
        "###.. ##.... .##.. ##...## ##..##..## .##..##. .... #..#......# ...",
        "##... ####.. .##.. ##...## ##..##..## .##..##. #### #..#......# ...",
        "##... ..#### .##.. ##...## .#.####.#. .##..##. .... #..#...#..# ...",
        "##... ....## .##.. ##...## .###..###. ..####.. .... .#..###..#. ...",
        "##... ##..## .##.. ##..### .###..###. ..####.. .... ..#.....#.. ...",
        "##... .####. ..### .###.## ..##..##.. ...##... .... ...#####... ...",
        "..... ...... ..... ....... .......... ...##... .... ........... ...",
        "..... ...... ..... ....... .......... ..##.... .... ........... ...",
        "..... ...... ..... ....... .......... ###..... .... ........... ...",
    }},
    {U"0123456789", {
        "..####.. ...##... .######. .######. .....##. #######. ..#####. ######## .######. .######.",
        ".##..##. ..###... ##....## ##....## ....###. ##...... .##..... ......## ##....## ##....##",
        "##....## .####... ......## ......## ...####. ##...... ##...... .....##. ##....## ##....##",
        "##....## ...##... ......## ......## ..##.##. ##...... ##...... .....##. ##....## ##....##",
        "##....## ...##... .....##. ...####. .##..##. #######. #######. ....##.. .######. ##....##",
        "##....## ...##... ....##.. ......## ##...##. ......## ##....## ....##.. ##....## ##....##",
        "##....## ...##... ...##... ......## ##...##. ......## ##....## ...##... ##....## .#######",
        "##....## ...##... ..##.... ......## ######## ......## ##....## ...##... ##....## ......##",
        "##....## ...##... .##..... ......## .....##. ......## ##....## ..##.... ##....## ......##",
        ".##..##. ...##... ##...... ##....## .....##. ##....## ##....## ..##.... ##....## .....##.",
        "..####.. .######. ######## .######. .....##. .######. .######. ..##.... .######. .#####..",
    }},
};
// clang-format on

// The part of a sheet's row that belongs to one glyph.
std::string_view glyph_row(std::string_view sheet_row, std::size_t index) {
    // Each turn drops one glyph and the separator after it. With index 2, "##.## .####. #####"
    // becomes ".####. #####" and then "#####".
    for (; index > 0; --index)
        sheet_row.remove_prefix(sheet_row.find(separator) + 1);
    // The last glyph has no separator after it. The search then gives npos, and substr takes all
    // that is left.
    return sheet_row.substr(0, sheet_row.find(separator));
}

// Empty for a character that the face lacks.
art glyph_of(char32_t character) {
    // The rows start as empty views and stay so if no sheet has the character. Such a character
    // draws nothing and moves the text on by letter_spacing alone.
    art glyph;
    // The loop doesn't stop at a match, so a character should stand in one sheet only. If it stood
    // in two, the rows of the later one would win.
    for (const glyph_sheet& sheet : face)
        if (const std::size_t index = sheet.characters.find(character); index != std::u32string_view::npos)
            std::ranges::transform(sheet.rows, glyph.begin(), [&](std::string_view row) {
                // The sheets of capitals and digits leave out rows 11 to 13. These stay empty
                // here, and draw_glyph finds no pixels in them.
                return row.empty() ? row : glyph_row(row, index);
            });
    return glyph;
}

// Positions aren't checked against the picture here, so the caller must make it large enough for
// the whole text.
void draw_glyph(ui_picture& picture, int left, const art& glyph) {
    for (int y = 0; y < std::ssize(glyph); ++y)
        for (int x = 0; x < std::ssize(glyph[y]); ++x)
            if (glyph[y][x] == ink)
                picture.set_pixel(left + x, y, tsp_colour::lettering);
}

// A picture with a text in its top-left corner.
ui_picture lettered(int width, int height, std::u32string_view text) {
    ui_picture picture(width, height);
    int left = 0;
    for (const char32_t character : text) {
        const art glyph = glyph_of(character);
        draw_glyph(picture, left, glyph);
        // An M moves the text on by 11 + 2 = 13 pixels, and a space by 3 + 2 = 5.
        left += std::ssize(glyph.front()) + letter_spacing;
    }
    return picture;
}

tsp_digits paint_small_digits() {
    tsp_digits digits;
    // The order matters, as put_number uses a digit's value as its index. The view of one
    // character points at the loop variable and is needed only during the call.
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        digits.push_back(lettered(small_digit_width, capital_height, {&digit, 1}));
    return digits;
}

} // namespace

tsp_digits& tsp_small_digits() {
    // Painted on the first call. Later calls give the same vector, so a change to its pictures
    // would show in all numbers drawn afterwards.
    static tsp_digits digits = paint_small_digits();
    return digits;
}

// The widths are counted by hand, since lettered doesn't measure its text, and must be counted
// again when a text changes. "Generation" has glyphs of 63 pixels in all and nine gaps of 2, which
// makes 81.
ui_picture tsp_heading_image() { return lettered(154, full_height, U"Aktuelle Wegstrecke"); }
ui_picture tsp_generation_image() { return lettered(81, capital_height, U"Generation"); }
ui_picture tsp_worst_image() { return lettered(103, capital_height, U"Schlechtester"); }
ui_picture tsp_mean_image() { return lettered(44, capital_height, U"Mitte"); }
ui_picture tsp_banner_image() { return lettered(315, full_height, U"Copyright © 2026 Das Lernwerk-Projekt"); }
