/*
 * Saves what lies under a window and brings it back, whichever store took it. The storage field of
 * the header records the store, and the other functions choose their way by it or by what the file
 * store answers. After a restore or a discard the header is released and must not be used again.
 */
#include "wintk/background.h"

#include "wintk/file_store.h"
#include "wintk/vram_store.h"

namespace {

// The first and the last pixel of the display byte that holds x.
int byte_start(int x) { return x & ~7; }
int byte_end(int x) { return x | 7; }

} // namespace

ui_image* ui_background_save(const ui_rect& area) {
    if (ui_image* header = ui_store_to_vram(area))
        return header;
    if (ui_image* header = ui_store_to_tempfile(area))
        return header;
    // Widened to whole display bytes: columns 13 to 42 are saved as 8 to 47. The restore rounds x
    // down in the same way, so that the pixels return to their place.
    return ui_image_save(byte_start(area.x1), area.y1, byte_end(area.x2), area.y2);
}

void ui_background_restore(int x, int y, ui_image* background) {
    if (background->storage == ui_storage::heap) {
        ui_image_restore_direct(byte_start(x), y, background);
        ui_image_free(background);
    } else if (background->storage == ui_storage::vram) {
        ui_restore_from_vram(x, y, background);
    } else {
        ui_restore_from_tempfile(x, y, *background);
        ui_tempfile_release(background);
    }
}

bool ui_background_movable(const ui_image* background) {
    return background && background->storage != ui_storage::heap;
}

bool ui_background_move(int old_x, int old_y, int new_x, int new_y, ui_image& background) {
    // Whatever isn't in display memory is taken to be in a file, so ask ui_background_movable
    // first.
    if (background.storage != ui_storage::vram)
        return ui_tempfile_move(old_x, old_y, new_x, new_y, background);
    ui_vram_move(old_x, old_y, new_x, new_y, background);
    return true;
}

void ui_background_discard(ui_image* background) {
    if (background && !ui_tempfile_release(background))
        ui_image_free(background);
}
