/*
 * Copies parts of the screen into heap blocks and draws them again, either through the graphics
 * library or straight into the display planes. Saving and drawing work in strips of whole rows,
 * and each strip's header is laid over the six bytes before its rows, which borrowed_header puts
 * back afterwards. All sizes are derived from last_x and last_y as width - 1 and height - 1, so
 * they do not hold for an image in ui_storage::vram.
 */
#include "wintk/image.h"

#include "platform/display.h"
#include "platform/memory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

static_assert(sizeof(ui_image) == 6 && std::endian::native == std::endian::little,
              "the graphics library reads and writes the header in place");

// The PC's graphics library takes at most 64 KB in one call, so large images go in strips of rows.
constexpr int strip_limit = 64000;
// The library's own header begins at last_x, so `planes` and `storage` are skipped when a block is
// handed over.
constexpr int block_offset = offsetof(ui_image, last_x);

int height_of(const ui_image* image) { return image->last_y + 1; }

int row_bytes(const ui_image* image) { return image->planes * ui_image_plane_bytes(image); }

// Header and plane data.
std::span<std::uint8_t> bytes_of(ui_image* image) {
    return {reinterpret_cast<std::uint8_t*>(image), sizeof(ui_image) + ui_image_size(image)};
}

std::span<const std::uint8_t> bytes_of(const ui_image* image) {
    return {reinterpret_cast<const std::uint8_t*>(image), sizeof(ui_image) + ui_image_size(image)};
}

// A strip needs a header in front of its rows, where the strip before it ends. This lends those bytes
// for a while, which saves copying the strip.
class borrowed_header {
public:
    // The strip must have at least the six bytes of a header. The object has to live until the
    // library call that uses those bytes is over.
    explicit borrowed_header(std::span<std::uint8_t> strip) : place_(strip.data()) {
        std::copy_n(place_, saved_.size(), saved_.begin());
    }
    ~borrowed_header() { std::ranges::copy(saved_, place_); }
    borrowed_header(const borrowed_header&) = delete;
    borrowed_header& operator=(const borrowed_header&) = delete;

private:
    std::uint8_t* place_;
    std::array<std::uint8_t, sizeof(ui_image)> saved_;
};

// The graphics library knows four planes only, so a single one stands for them all.
std::vector<std::uint8_t> with_four_planes(std::span<const std::uint8_t> block, int plane_bytes) {
    // The sizes in the header stay as they are, and each row is written once per plane. What
    // follows the header must be a whole number of rows, or the loop would step past its end.
    std::vector<std::uint8_t> wide(block.begin(), block.begin() + bgi::image_header_size);
    for (auto row = block.begin() + bgi::image_header_size; row != block.end(); row += plane_bytes)
        for (int plane = 0; plane < display::plane_count; ++plane)
            wide.insert(wide.end(), row, row + plane_bytes);
    return wide;
}

// `bytes` begins with `header`, but need not be aligned like one.
void put_bytes(int x, int y, const ui_image& header, std::span<const std::uint8_t> bytes, bgi::put_op op) {
    // The length comes from `header`, since `bytes` may run on into the rows of later strips.
    const auto block = bytes.subspan(block_offset, bgi::image_header_size + ui_image_size(&header));
    if (header.planes == 1)
        bgi::putimage(x, y, with_four_planes(block, ui_image_plane_bytes(&header)), op);
    else
        bgi::putimage(x, y, block, op);
}

// Copies what of a run of bytes falls on the screen.
void copy_to_row(std::span<const std::uint8_t> source, std::span<std::uint8_t> row, int first_column) {
    // A run of 10 bytes at column -3 gives from = 0 and to = 7, so bytes 3 to 9 land in columns 0
    // to 6. A run wholly outside the row gives from >= to and copies nothing.
    const int from = std::max(first_column, 0);
    const int to = std::min<int>(first_column + std::ssize(source), std::ssize(row));
    if (from < to)
        std::ranges::copy(source.subspan(from - first_column, to - from), row.begin() + from);
}

} // namespace

// Rounds the width up to whole bytes: last_x = 7 gives 1, and last_x = 8 gives 2.
int ui_image_plane_bytes(const ui_image* image) { return (image->last_x + 8) / 8; }

int ui_image_size(const ui_image* image) { return row_bytes(image) * height_of(image); }

std::span<std::uint8_t> ui_image_data(ui_image* image) { return bytes_of(image).subspan(sizeof(ui_image)); }

ui_image* ui_image_save(int x1, int y1, int x2, int y2) {
    // The test comes before the narrowing to 16 bits, which could turn a size that is too large
    // into a valid one.
    if (!ui_image_header_holds(x2 - x1, y2 - y1))
        return nullptr;
    const ui_image header = {display::plane_count, ui_storage::heap, static_cast<std::int16_t>(x2 - x1),
                             static_cast<std::int16_t>(y2 - y1)};
    auto* image = static_cast<ui_image*>(dos::alloc(sizeof(ui_image) + ui_image_size(&header)));
    if (!image)
        return nullptr;
    *image = header;

    // With 640 pixels a row takes 4 * 80 = 320 bytes, so a strip has 200 rows, and last_y = 479
    // gives (479 + 199) / 200 = 3 strips.
    const int strip_rows = strip_limit / row_bytes(&header);
    const int strips = std::max((header.last_y + strip_rows - 1) / strip_rows, 1);
    for (int i = 0; i < strips; ++i) {
        const int top = y1 + i * strip_rows;
        // The strip begins six bytes before its own rows: at the image's header for the first one,
        // and in the last row of the strip before it for the others. The library's header
        // overwrites some of these bytes until `guard` restores them.
        const auto strip = bytes_of(image).subspan(i * strip_rows * row_bytes(&header));
        const borrowed_header guard(strip);
        // The last strip runs to y2, which can make it one row longer than the rest: 201 rows of
        // 320 bytes go in a single strip.
        bgi::getimage(x1, top, x2, i + 1 < strips ? top + strip_rows - 1 : y2, strip.subspan(block_offset));
    }
    return image;
}

void ui_image_free(ui_image* image) { dos::free(image); }

void ui_image_put_block(int x, int y, const ui_image* image, bgi::put_op op) {
    put_bytes(x, y, *image, bytes_of(image), op);
}

void ui_image_put(int x, int y, ui_image* image, bgi::put_op op) {
    if (!image || ui_image_size(image) <= 0)
        return;
    const int height = height_of(image);
    // At 320 bytes a row, 480 rows make 153600 bytes and so 3 strips, of 200, 200 and 80 rows.
    const int strips = (ui_image_size(image) + strip_limit - 1) / strip_limit;
    const int strip_rows = std::min(strip_limit / row_bytes(image), height);
    for (int i = 0; i < strips; ++i) {
        const int top = i * strip_rows;
        ui_image header = *image;
        // Each strip is drawn as an image of its own, so its header needs its own height; the last
        // one takes the rows that are left.
        header.last_y = static_cast<std::int16_t>((i + 1 < strips ? strip_rows : height - top) - 1);

        const auto strip = bytes_of(image).subspan(top * row_bytes(image));
        const borrowed_header guard(strip);
        // Copied bytewise, because a strip may begin at an address that does not suit a ui_image.
        std::memcpy(strip.data(), &header, sizeof header);
        put_bytes(x, y + top, header, strip, op);
    }
}

void ui_image_restore_direct(int x, int y, const ui_image* image) {
    if (image->planes != 1 && image->planes != display::plane_count)
        return;
    const int plane_bytes = ui_image_plane_bytes(image);
    const int first_column = x >> 3; // rounds down also left of the screen
    for (int row = 0; row < height_of(image); ++row) {
        const auto source = bytes_of(image).subspan(sizeof(ui_image) + row * row_bytes(image));
        for (int plane = 0; plane < display::plane_count; ++plane) {
            // The rows hold plane 3 first, so plane 3 is at place 0 and plane 0 at place 3. A
            // single plane serves for all four.
            const int place = image->planes == 1 ? 0 : display::plane_count - 1 - plane;
            copy_to_row(source.subspan(place * plane_bytes, plane_bytes), display::row(plane, y + row),
                        first_column);
        }
    }
}
