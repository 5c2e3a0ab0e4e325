// The small stroked font that labels the charts. Its outlines are drawn pixel for pixel at size 4. Size 5
// stretches them through the middle and doesn't scale them, so that their corners stay at 45 degrees.
#include "platform/fonts/font.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace font {
namespace {

// A path lists its points as two digits each, column and row. A comma lifts the pen. Capitals fill the rows
// 0 to 6, small letters start in row 2, and descenders end in row 8.
struct outline {
    // Serves as an index into the table that glyphs_of builds, so a second outline for a character
    // would replace the first.
    std::uint8_t character;
    // Both ends of a line are drawn, so two equal points make a dot, as "06 06" does at the foot
    // of '!'.
    std::string_view path;
};

constexpr std::string_view stand_in_path = "00 30 36 06 00";

// clang-format off
constexpr outline outlines[] = {
    {'!', "00 04, 06 06"},
    {'"', "00 01, 20 21"},
    {'#', "10 16, 30 36, 02 42, 04 44"},
    {'$', "41 11 02 13 33 44 35 05, 20 26"},
    {'%', "00 01, 41 05, 45 46"},
    {'&', "46 02 01 10 21 22 04 05 16 26 44"},
    {'\'', "00 01"},
    {'(', "10 01 06 17"},
    {')', "00 11 16 07"},
    {'*', "21 25, 02 44, 04 42"},
    {'+', "21 25, 03 43"},
    {',', "15 16 07"},
    {'-', "03 23"},
    {'.', "05 15, 06 16"},
    {'/', "20 21 05 06"},
    {'0', "10 20 31 35 26 16 05 01 10"},
    {'1', "11 20 26, 16 36"},
    {'2', "01 10 20 31 32 05 06 36"},
    {'3', "01 10 20 31 32 23 13, 23 34 35 26 16 05"},
    {'4', "10 11 02 04 34, 31 36"},
    {'5', "30 00 02 22 33 35 26 16 05"},
    {'6', "20 10 01 05 16 26 35 34 23 03"},
    {'7', "00 30 32 14 16"},
    {'8', "13 02 01 10 20 31 32 23 13 04 05 16 26 35 34 23"},
    {'9', "33 13 02 01 10 20 31 35 26 16"},
    {':', "02 03, 05 06"},
    {';', "12 13, 15 16 07"},
    {'<', "21 03 25"},
    {'=', "02 32, 04 34"},
    {'>', "01 23 05"},
    {'?', "01 10 30 41 42 33 23 24, 26 26"},
    {'@', "44 24 22 42, 44 41 30 10 01 05 16 36"},
    {'A', "06 01 10 20 31 36, 03 33"},
    {'B', "23 32 31 20 00 06 26 35 34 23 03"},
    {'C', "31 20 10 01 05 16 26 35"},
    {'D', "00 20 31 35 26 06 00"},
    {'E', "30 00 06 36, 03 23"},
    {'F', "30 00 06, 03 23"},
    {'G', "31 20 10 01 05 16 36 33 23"},
    {'H', "00 06, 30 36, 03 33"},
    {'I', "00 20, 10 16, 06 26"},
    {'J', "30 35 26 16 05"},
    {'K', "00 06, 30 03 36"},
    {'L', "00 06 36"},
    {'M', "06 00 22 40 46"},
    {'N', "00 06, 01 34, 30 36"},
    {'O', "10 30 41 45 36 16 05 01 10"},
    {'P', "06 00 20 31 32 23 03"},
    {'Q', "10 30 41 45 36 16 05 01 10, 25 47"},
    {'R', "06 00 20 31 32 23 03, 23 34 36"},
    {'S', "31 20 10 01 02 13 23 34 35 26 16 05"},
    {'T', "00 40, 20 26"},
    {'U', "00 05 16 26 35 30"},
    {'V', "00 04 26 44 40"},
    {'W', "00 06 24 46 40"},
    {'X', "00 01 45 46, 40 41 05 06"},
    {'Y', "00 01 23 41 40, 23 26"},
    {'Z', "00 30 31 04 06 36"},
    {'[', "10 00 07 17"},
    {'\\', "00 01 25 26"},
    {']', "00 10 17 07"},
    {'^', "02 20 42"},
    {'_', "07 37"},
    {'`', "00 11"},
    {'a', "12 22 33 36 16 05 14 34"},
    {'b', "00 06 26 35 33 22 02"},
    {'c', "32 12 03 05 16 36"},
    {'d', "30 36 16 05 03 12 32"},
    {'e', "04 34 33 22 12 03 05 16 26"},
    {'f', "20 11 16, 02 22"},
    {'g', "36 16 05 03 12 32 37 28 18"},
    {'h', "00 06, 02 22 33 36"},
    {'i', "00 00, 02 06"},
    {'j', "10 10, 12 17 08"},
    {'k', "00 06, 32 14 36, 04 14"},
    {'l', "00 05 16"},
    {'m', "06 02 32 43 46, 22 26"},
    {'n', "06 02 22 33 36"},
    {'o', "12 22 33 35 26 16 05 03 12"},
    {'p', "08 02 22 33 35 26 06"},
    {'q', "38 32 12 03 05 16 36"},
    {'r', "02 06, 03 12 22"},
    {'s', "32 12 03 14 24 35 26 06"},
    {'t', "10 15 26, 02 22"},
    {'u', "02 05 16 36 32"},
    {'v', "02 04 26 44 42"},
    {'w', "02 05 16 25 36 45 42, 23 25"},
    {'x', "02 46, 42 06"},
    {'y', "02 05 16 36, 32 37 28 18"},
    {'z', "02 32 05 06 36"},
    {'{', "20 11 12 03 14 16 27"},
    {'|', "00 07"},
    {'}', "00 11 12 23 14 16 07"},
    {'~', "03 12 34 43"},
};
// clang-format on

struct size_metrics {
    // Needs an entry for each outline row up to 8, because fit_to_size looks rows up with at(),
    // which throws beyond the end.
    std::array<int, 9> rows; // the pixel row for each row of an outline
    int spread;              // how far each half of a glyph moves away from its middle
    int gap;                 // between two glyphs
    int blank_advance;
    int height;
};

constexpr size_metrics size_4 = {
    .rows = {1, 2, 3, 4, 5, 6, 7, 8, 9}, .spread = 0, .gap = 1, .blank_advance = 4, .height = 10};
// The pixel rows leave out 3, 7 and 10, which stretches the steps from outline row 1 to 2, 4 to 5
// and 6 to 7. A capital grows from seven pixel rows to nine, and the height is one more than the
// last row, 12.
constexpr size_metrics size_5 = {
    .rows = {1, 2, 4, 5, 6, 8, 9, 11, 12}, .spread = 1, .gap = 2, .blank_advance = 5, .height = 13};

struct sized_glyph {
    int advance;
    std::vector<stroke> strokes;
};

// Looks at two neighbouring points at a time and then drops the first, so a point within a line
// ends one stroke and starts the next. "00 04, 06 06" gives a stroke from column 0, row 0 to
// column 0, row 4, and a dot in row 6.
std::vector<stroke> strokes_of(std::string_view path) {
    constexpr std::size_t stroke_length = std::string_view("00 00").size();
    std::vector<stroke> strokes;
    // While two points are left, a space follows the first, so find succeeds. The last point alone
    // is too short and ends the loop.
    for (; path.size() >= stroke_length; path.remove_prefix(path.find(' ') + 1))
        if (path[2] != ',')
            strokes.push_back({path[0] - '0', path[1] - '0', path[3] - '0', path[4] - '0'});
    return strokes;
}

// Needs at least one stroke, since it starts from the front one. The advance counts from column 0
// and not from the leftmost ink: '1' begins in column 1, yet advances as far as the other digits,
// 5 pixels at size 4 and 8 at size 5.
sized_glyph fit_to_size(std::vector<stroke> strokes, const size_metrics& size) {
    int left = strokes.front().x1;
    int right = left;
    for (const stroke& line : strokes) {
        left = std::min({left, line.x1, line.x2});
        right = std::max({right, line.x1, line.x2});
    }
    // Dots and single stems have no inside that could widen.
    const int spread = right - left > 1 ? size.spread : 0;
    // Columns left of the middle stay, the middle itself moves by one spread and those to the
    // right by two. At size 5 the columns 0 to 3 of 'A' become 0, 1, 4 and 5, while the middle
    // column 2 of 'T' becomes 3.
    const auto column = [&](int x) { return x + spread * (1 + std::clamp(2 * x - left - right, -1, 1)); };
    for (stroke& line : strokes)
        line = {column(line.x1), size.rows.at(line.y1), column(line.x2), size.rows.at(line.y2)};
    return {column(right) + 1 + size.gap, std::move(strokes)};
}

std::array<sized_glyph, 256> glyphs_of(const size_metrics& size) {
    std::array<sized_glyph, 256> glyphs;
    // Comes first, so that the space and the outlines replace the box and every other code keeps
    // it.
    glyphs.fill(fit_to_size(strokes_of(stand_in_path), size));
    // fit_to_size can't take an empty list, so the blank brings its own advance.
    glyphs[' '] = {size.blank_advance, {}};
    for (const outline& drawn : outlines)
        glyphs[drawn.character] = fit_to_size(strokes_of(drawn.path), size);
    return glyphs;
}

} // namespace

stroked_glyph small_glyph(std::uint8_t character, int size) {
    // Both sizes are built on the first call, whichever is asked for. Being static, they keep the
    // strokes alive for the spans handed out.
    static const auto glyphs_4 = glyphs_of(size_4);
    static const auto glyphs_5 = glyphs_of(size_5);
    const sized_glyph& glyph = (size <= 4 ? glyphs_4 : glyphs_5)[character];
    return {glyph.advance, glyph.strokes};
}

int small_height(int size) { return (size <= 4 ? size_4 : size_5).height; }

} // namespace font
