/*
 * Keeps the pixels a window covers in the display memory behind the screen, at the same offset in
 * each plane. The header records the size but not the place, so a save goes to the current top and
 * a restore reads the rows just below it. Headers must therefore come back in reverse order. Both
 * directions share one row loop and differ in the row function and in how they move the top.
 */
#include "wintk/vram_store.h"

#include "platform/display.h"
#include "platform/memory.h"
#include "wintk/planes.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int store_start = 0x8000;
constexpr int store_size = 0x7FFF;

// A rectangle of the screen, and where in the store its rows lie.
struct stored_block {
    ui_rect area;
    int offset;

    // Counts the bytes of one plane, as ui_vram_top does.
    int size() const { return ui_row_bytes(area) * (area.y2 - area.y1 + 1); }
};

stored_block block_above_top(int x, int y, const ui_image& header) {
    // In this store the header holds the width and height themselves.
    return {{x, y, x + header.last_x - 1, y + header.last_y - 1}, ui_vram_top};
}

stored_block block_at_top(int x, int y, const ui_image& header) {
    stored_block block = block_above_top(x, y, header);
    block.offset -= block.size();
    return block;
}

// A restore with too little in the store shows up as a negative offset, because block_at_top has
// already subtracted the size: with 100 bytes in use, a block of 160 gets -60 and is refused.
bool fits(const stored_block& block) {
    const bool store_is_off_screen = display::height() * display::bytes_per_row <= store_start;
    return store_is_off_screen && !block.area.empty() && block.offset >= 0 &&
           block.offset + block.size() <= store_size;
}

// Calls `transfer` with each screen row of each plane and its bytes in the store.
template <typename Transfer>
void for_each_row(const stored_block& block, Transfer transfer) {
    const ui_rect& area = block.area;
    const int row_bytes = ui_row_bytes(area);
    for (int y = area.y1; y <= area.y2; ++y) {
        const int offset = store_start + block.offset + (y - area.y1) * row_bytes;
        for (int plane = 0; plane < display::plane_count; ++plane)
            transfer(area, plane, y, display::memory(plane, offset, row_bytes));
    }
}

void exchange_with_screen(const stored_block& block) {
    // The screen row needs a buffer of its own. Read straight into the store, it would overwrite
    // the background before that was shown.
    std::vector<std::uint8_t> shown(ui_row_bytes(block.area));
    for_each_row(block, [&shown](const ui_rect& area, int plane, int y, std::span<std::uint8_t> stored) {
        ui_read_row(area, plane, y, shown);
        ui_write_row(area, plane, y, stored);
        std::copy(shown.begin(), shown.end(), stored.begin());
    });
}

} // namespace

ui_image* ui_store_to_vram(const ui_rect& area) {
    const int width = area.x2 - area.x1 + 1;
    const int height = area.y2 - area.y1 + 1;
    // Checked before the casts below, since the header keeps both numbers in 16 bits.
    if (!ui_image_header_holds(width, height))
        return nullptr;
    auto* header = static_cast<ui_image*>(dos::alloc(sizeof(ui_image)));
    if (!header)
        return nullptr;
    *header = {display::plane_count, ui_storage::vram, static_cast<std::int16_t>(width),
               static_cast<std::int16_t>(height)};
    if (ui_vram_copy(ui_vram_direction::save, area.x1, area.y1, *header))
        return header;
    ui_image_free(header);
    return nullptr;
}

bool ui_restore_from_vram(int x, int y, ui_image* header) {
    if (header->storage != ui_storage::vram)
        return false;
    const bool restored = ui_vram_copy(ui_vram_direction::restore, x, y, *header);
    // Freed even if the copy failed, so once the storage matches, the caller must not use the
    // header again.
    ui_image_free(header);
    return restored;
}

bool ui_vram_copy(ui_vram_direction direction, int x, int y, const ui_image& header) {
    const bool saving = direction == ui_vram_direction::save;
    const stored_block block = saving ? block_above_top(x, y, header) : block_at_top(x, y, header);
    if (!fits(block))
        return false;
    if (saving)
        for_each_row(block, ui_read_row);
    else
        for_each_row(block, ui_write_row);
    // Moves only after the transfer, whose offset came from the old top: 160 bytes saved at 100
    // raise it to 260, and the restore finds them at 260 - 160 = 100.
    ui_vram_top += saving ? block.size() : -block.size();
    return true;
}

void ui_vram_move(int old_x, int old_y, int new_x, int new_y, const ui_image& header) {
    stored_block block = block_at_top(old_x, old_y, header);
    if (header.storage != ui_storage::vram || !fits(block) || (new_x - old_x) % 8 != 0)
        return;
    // The first exchange lifts the window off the screen into the store, and the second sets it down.
    exchange_with_screen(block);
    // Only the place on the screen changes. The offset stays, so the second exchange finds the
    // window's pixels where the first left them.
    block.area = block.area.moved(new_x - old_x, new_y - old_y);
    exchange_with_screen(block);
}
