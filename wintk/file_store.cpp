/*
 * Saves a rectangle of the screen in a numbered file and later draws it back from there. A header
 * in memory stands for the file: its storage byte carries the number, and the bit of that number
 * in ui_temp_used is set when the file is created and cleared when it is released. Storing and
 * restoring walk the rows in the same order through for_each_row, each with a buffer for the whole
 * area. Moving a window is built from two such stores and two restores.
 */
#include "wintk/file_store.h"

#include "platform/display.h"
#include "platform/file.h"
#include "platform/format.h"
#include "platform/little_endian.h"
#include "platform/memory.h"
#include "platform/process.h"
#include "wintk/planes.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using byte_vector = std::vector<std::uint8_t>;

// A background that is only needed for a moment.
using scoped_background = std::unique_ptr<ui_image, decltype(&ui_tempfile_release)>;

std::string temp_folder() {
    if (!ui_temp_dir.empty())
        return ui_temp_dir;
    // A variable that is set but empty is passed over like a missing one.
    for (const char* variable : {"TMP", "TEMP"})
        if (std::string folder = dos::getenv(variable).value_or(""); !folder.empty())
            return folder;
    return ".";
}

// Negative for the other storage kinds, as 0 and 2 lie below 0x80; 0x83 gives file 3.
int file_number(const ui_image& header) { return header.storage - ui_storage::temp_file; }

// The sign must be tested first, because a negative number cannot index the bitset.
bool in_use(const ui_image& header) { return file_number(header) >= 0 && ui_temp_used[file_number(header)]; }

ui_rect area_at(int x, int y, const ui_image& header) { return {x, y, x + header.last_x, y + header.last_y}; }

// The bytes are laid out one by one, with the low byte of each size first, so the file does not
// depend on how the machine stores numbers.
std::array<std::byte, 6> header_bytes(const ui_image& header) {
    const auto last_x = dos::to_little_endian(header.last_x);
    const auto last_y = dos::to_little_endian(header.last_y);
    return {std::byte{header.planes}, std::byte{header.storage}, last_x[0], last_x[1], last_y[0], last_y[1]};
}

byte_vector room_for_rows(const ui_rect& area) {
    // The corners are inclusive, hence the 1: y1 = 10 and y2 = 19 make ten rows, each with all
    // planes.
    return byte_vector(ui_row_bytes(area) * display::plane_count * (area.y2 - area.y1 + 1));
}

// Calls `transfer` with each screen row of each plane and its part of `rows`, in the order of the file.
template <typename Transfer>
void for_each_row(const ui_rect& area, std::span<std::uint8_t> rows, Transfer transfer) {
    const int row_bytes = ui_row_bytes(area);
    for (int y = area.y1; y <= area.y2; ++y)
        for (int plane = display::plane_count - 1; plane >= 0; --plane) {
            // `rows` is this function's own view, which shrinks from the front, so the caller's
            // buffer must have the size that room_for_rows gives.
            transfer(area, plane, y, rows.first(row_bytes));
            rows = rows.subspan(row_bytes);
        }
}

// Creates a file and enters its number in the header. The folder is shared with other programs, so a name
// that is taken is passed over.
dos::file create_file(ui_image& header) {
    for (int number = 0; number < static_cast<int>(ui_temp_used.size()); ++number) {
        if (ui_temp_used[number])
            continue;
        if (dos::file stream = dos::create_new(ui_tempfile_name(number), dos::readers::owner)) {
            // The bit is set only once the file exists. The highest number, 127, makes the storage
            // byte 255, the most it can hold.
            ui_temp_used.set(number);
            header.storage = ui_storage::temp_file + number;
            return stream;
        }
        // Only a taken name is a reason to try the next number; any other error ends the search.
        if (dos::last_error() != dos::error::file_exists)
            break;
    }
    return nullptr;
}

bool write_file(dos::file stream, const ui_image& header, const ui_rect& area) {
    byte_vector rows = room_for_rows(area);
    for_each_row(area, rows, ui_read_row);
    // The chain stops at the first failure, and a failed close counts as a failed write.
    return dos::write(stream.get(), header_bytes(header)) &&
           dos::write(stream.get(), std::as_bytes(std::span(rows))) && dos::close(std::move(stream));
}

// The sizes in memory are the ones to trust, so a file with another header is refused.
bool read_file(const ui_image& header, std::span<std::uint8_t> rows) {
    const dos::file stream = dos::fopen(ui_tempfile_name(file_number(header)), "rb");
    decltype(header_bytes(header)) found;
    return stream && dos::read(stream.get(), found) && found == header_bytes(header) &&
           dos::read(stream.get(), std::as_writable_bytes(rows));
}

scoped_background store_for_a_moment(const ui_rect& area) {
    return {ui_store_to_tempfile(area), ui_tempfile_release};
}

} // namespace

std::string ui_tempfile_name(int number) {
    // The folder is looked up at each call, so ui_temp_dir and the variables must not change while
    // a file is in use, or it would be sought elsewhere. Folder C:\TMP and number 5 give
    // C:\TMP\si5.$$$.
    const std::string folder = temp_folder();
    return dos::format("%s%si%d.$$$", folder.c_str(), folder.ends_with('\\') ? "" : "\\", number);
}

ui_image* ui_store_to_tempfile(const ui_rect& area) {
    if (!ui_image_header_holds(area.x2 - area.x1, area.y2 - area.y1))
        return nullptr;
    auto* header = static_cast<ui_image*>(dos::alloc(sizeof(ui_image)));
    if (!header)
        return nullptr;
    header->planes = display::plane_count;
    header->last_x = static_cast<std::int16_t>(area.x2 - area.x1);
    header->last_y = static_cast<std::int16_t>(area.y2 - area.y1);
    dos::file stream = create_file(*header);
    if (!stream) {
        // The header has no file number yet, so it is freed directly and not through
        // ui_tempfile_release.
        ui_image_free(header);
        return nullptr;
    }
    // From here on a failure has to delete the file, clear its bit and free the header, which the
    // deleter does unless release() hands the header to the caller.
    scoped_background unfinished(header, ui_tempfile_release);
    return write_file(std::move(stream), *header, area) ? unfinished.release() : nullptr;
}

bool ui_restore_from_tempfile(int x, int y, const ui_image& header) {
    if (!in_use(header))
        return false;
    const ui_rect area = area_at(x, y, header);
    byte_vector rows = room_for_rows(area);
    // The whole file is read before the first row is drawn, so a failed read leaves the screen
    // alone.
    if (!read_file(header, rows))
        return false;
    for_each_row(area, rows, ui_write_row);
    return true;
}

bool ui_tempfile_release(ui_image* header) {
    if (!in_use(*header))
        return false;
    // The name and the bit both come from the header, so the header is freed last.
    dos::remove(ui_tempfile_name(file_number(*header)));
    ui_temp_used.reset(file_number(*header));
    ui_image_free(header);
    return true;
}

bool ui_tempfile_move(int old_x, int old_y, int new_x, int new_y, ui_image& header) {
    if (!in_use(header))
        return false;
    // The order matters: the window is saved, the old background put back, and only then the new
    // place saved, since the two places may overlap and the window's own pixels must not get into
    // the new background.
    const scoped_background window = store_for_a_moment(area_at(old_x, old_y, header));
    if (!window || !ui_restore_from_tempfile(old_x, old_y, header))
        return false;
    const scoped_background uncovered = store_for_a_moment(area_at(new_x, new_y, header));
    if (!uncovered || !ui_restore_from_tempfile(new_x, new_y, *window)) {
        ui_restore_from_tempfile(old_x, old_y, *window);
        return false;
    }
    // The header takes over the new file, and the old one is released in its place.
    std::swap(header.storage, uncovered->storage);
    return true;
}
