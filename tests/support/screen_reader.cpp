/*
 * Reads the emulated screen back for tests and writes pictures as PNG files. Text is recognised by
 * comparing pixels with the glyphs of the fonts: graphics text is searched for at every pixel
 * position, while the text screen is cut into fixed cells that are looked up in a table. Inside,
 * characters stay in code page 437, one byte to a cell, and are converted to UTF-8 only on the way
 * out. A PNG is put together in memory, from pixel rows to a zlib stream to chunks, and written in
 * one go.
 */
#include "tests/support/screen_reader.h"

#include "platform/cp437.h"
#include "platform/fonts/font.h"
#include "tests/support/scratch_folder.h"

#include <map>
#include <utility>

namespace {

constexpr int cell_size = 8;

// Trims before the conversion, while a blank is still one byte. If there are only blanks,
// find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is empty.
std::string without_trailing_blanks(std::string_view cp437_text) {
    return utf8(cp437_text.substr(0, cp437_text.find_last_not_of(' ') + 1));
}

// All pixels of the letters have one colour, and no other pixel of their cells has it. The last row is
// left out, since the descenders there may touch an underline or a frame.
bool text_stands_at(const display::frame& picture, screen_point corner, std::string_view text) {
    // Stays empty until the first pixel of a letter sets it.
    std::optional<display::rgb> ink;
    // The letters must come first, because they settle the ink that the second pass compares the
    // background with. In a text without a lit pixel, the first background pixel becomes the ink
    // and at once fails the test, so such a text is not found.
    for (const bool letters : {true, false}) {
        for (int x = 0; x < cell_size * std::ssize(text); ++x) {
            const font::glyph_8x8& glyph = font::graphics_glyph(text[x / cell_size]);
            for (int y = 0; y < cell_size - 1; ++y) {
                // The top bit of a glyph row is its leftmost pixel. At x = 10 the character is the
                // second one, and the mask is 0x80 >> 2 = 0x20.
                if (((glyph[y] & 0x80 >> x % cell_size) != 0) != letters)
                    continue;
                const display::rgb found = picture.at(corner.x + x, corner.y + y);
                ink = ink.value_or(found);
                if ((found == ink) != letters)
                    return false;
            }
        }
    }
    // An empty text also gets here, so find_text places it at the first corner it tries.
    return true;
}

char character_in_cell(const display::frame& picture, int column, int row) {
    // Built at the first call and kept. Where two codes share a glyph, emplace keeps the lower
    // one.
    static const auto characters = [] {
        std::map<font::glyph_8x16, char> by_glyph;
        for (int code = ' '; code < 256; ++code)
            by_glyph.emplace(font::text_glyph(code), static_cast<char>(code));
        return by_glyph;
    }();
    // Rebuilds the glyph from the picture. Any pixel other than 0 counts as lit, so a character
    // can be told apart only on a background of colour 0.
    font::glyph_8x16 glyph = {};
    for (int y = 0; y < std::ssize(glyph); ++y)
        for (int x = 0; x < cell_size; ++x)
            if (picture.at(column * cell_size + x, row * std::ssize(glyph) + y) != 0)
                glyph[y] |= 0x80 >> x;
    // The cursor, for one, is no character.
    const auto found = characters.find(glyph);
    return found == characters.end() ? ' ' : found->second;
}

// Each cast keeps the low eight bits: 0x12345678 gives the bytes 12, 34, 56, 78. PNG and the zlib
// checksum both want this order.
std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The checksum that ends each PNG chunk, taken bit by bit from the lowest. It starts from all ones
// and is inverted at the end, as the format demands.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) {
        // Without the cast, a char above 0x7F could be sign-extended and would disturb the upper
        // 24 bits too.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

// Reducing both sums at each byte keeps them below the modulus, so they can't overflow and each
// fits its half of the result. The single byte 97 gives 98 for both, hence 0x00620062.
std::uint32_t adler32(std::string_view bytes) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t sum = 1;
    std::uint32_t sum_of_sums = 0;
    for (const char byte : bytes) {
        sum = (sum + static_cast<std::uint8_t>(byte)) % modulus;
        sum_of_sums = (sum_of_sums + sum) % modulus;
    }
    return sum_of_sums << 16 | sum;
}

// A zlib stream of blocks that are only stored.
std::string zlib_stream(std::string_view bytes) {
    // A stored block has a 16-bit length, so longer data is split: 70000 bytes make blocks of
    // 65535 and 4465.
    constexpr std::size_t longest_block = 0xFFFF;
    std::string stream = "\x78\x01";
    for (std::size_t start = 0; start < bytes.size(); start += longest_block) {
        const std::string_view block = bytes.substr(start, longest_block);
        // The lowest bit marks the last block, and the zero bits above it say that the block is
        // stored.
        stream += static_cast<char>(start + block.size() == bytes.size());
        // The length is followed by its complement, each with the low byte first. For 4465, or
        // 0x1171, that is 71 11 8E EE.
        for (const std::size_t length : {block.size(), ~block.size()})
            stream += {static_cast<char>(length), static_cast<char>(length >> 8)};
        stream += block;
    }
    return stream + big_endian(adler32(bytes));
}

// The length counts the data alone, but the checksum covers the type as well.
std::string png_chunk(const std::string& type, const std::string& data) {
    return big_endian(data.size()) + type + data + big_endian(crc32(type + data));
}

} // namespace

// Takes the characters from the display's state, so neither font nor colours matter here, unlike
// in read_text_screen.
std::string text_row(int row) {
    const display::text_row& cells = display::state().text.rows.at(row - 1);
    return without_trailing_blanks({cells.data(), cells.size()});
}

std::vector<std::uint8_t> screen_pixels() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < display::height(); ++y)
        for (int x = 0; x < display::width; ++x)
            pixels.push_back(display::pixel(x, y));
    return pixels;
}

display::frame current_frame() {
    display::frame picture;
    display::render(picture);
    return picture;
}

// The part starts with its size and no pixels. They are then appended row by row.
display::frame cut(const display::frame& whole, screen_point corner, int width, int height) {
    display::frame part = {width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            part.pixels.push_back(whole.at(corner.x + x, corner.y + y));
    return part;
}

// The conversion comes first, so that the size counts cells and not UTF-8 bytes. Rows are scanned
// from the top and each from the left, and the first match wins. A text wider than the picture
// gives no result, since the inner loop doesn't run.
std::optional<screen_point> find_text(const display::frame& picture, std::string_view text) {
    const std::string characters = cp437(text);
    for (int y = 0; y + cell_size <= picture.height; ++y)
        for (int x = 0; x + cell_size * std::ssize(characters) <= picture.width; ++x)
            if (text_stands_at(picture, {x, y}, characters))
                return screen_point{x, y};
    return std::nullopt;
}

bool screen_shows(std::string_view text) {
    // The pointer may be resting on the very text.
    bool& pointer_visible = display::state().pointer.visible;
    // The flag is put back right after the rendering, so the program under test finds its pointer
    // as it was.
    const bool was_visible = std::exchange(pointer_visible, false);
    const display::frame picture = current_frame();
    pointer_visible = was_visible;
    return find_text(picture, text).has_value();
}

// The cells are collected in code page 437 and converted a line at a time. An empty row still adds
// its line feed, which keeps line numbers and screen rows in step.
std::string read_text_screen(const display::frame& picture) {
    std::string text;
    for (int row = 0; row < display::text_rows; ++row) {
        std::string line;
        for (int column = 0; column < display::text_columns; ++column)
            line += character_in_cell(picture, column, row);
        text += without_trailing_blanks(line) + '\n';
    }
    return text;
}

void save_png(const display::frame& picture, const std::filesystem::path& path) {
    // Each row is a filter byte and three bytes per pixel. Dropping the first of the four bytes
    // from big_endian leaves those three.
    std::string rows;
    for (int y = 0; y < picture.height; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < picture.width; ++x)
            rows += big_endian(picture.at(x, y)).substr(1);
    }
    // Eight bits per sample and colour type 2, which is RGB without a palette. The zeros choose
    // the standard compression and filtering and no interlacing.
    const std::string eight_bit_rgb = {8, 2, 0, 0, 0};
    const std::string header = big_endian(picture.width) + big_endian(picture.height) + eight_bit_rgb;
    write_file(path, "\x89PNG\r\n\x1A\n" + png_chunk("IHDR", header) + png_chunk("IDAT", zlib_stream(rows)) +
                         png_chunk("IEND", ""));
}
