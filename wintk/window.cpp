/*
 * Draws windows, keeps track of the active one and gives back their slots. Opening with activation
 * repaints the previous window's title as inactive, saves the covered background if asked to, and
 * then draws bars, client area, frame and items. Closing restores that background and makes the
 * previous window active again. The links in previous_active form a chain, so nested windows have
 * to be closed in reverse order. Bars and client area derive from the window's area and border
 * width, so they shift together when either changes.
 */
#include "wintk/window.h"

#include "wintk/background.h"
#include "wintk/drawing.h"
#include "wintk/item.h"
#include "wintk/slots.h"
#include "wintk/text.h"

#include <utility>

namespace {

constexpr int title_colour_inactive = ui_checkerboard(colour::dark_grey, colour::light_grey);

bool is_given(const char* text) { return text && *text != '\0'; }

ui_rect inside_frame(const ui_window& window) { return ui_window_area(window).inset(ui_border_x(window)); }

// Without the rule under it.
ui_rect title_bar(const ui_window& window) {
    // The bar has 16 rows and leaves the 17th of ui_title_height to the rule. In a raised window
    // at y = 0 it covers rows 4 to 19, the rule is row 20, and the client area begins at row 21,
    // or at 37 with a menu bar.
    ui_rect bar = inside_frame(window);
    bar.y2 = bar.y1 + ui_title_height - 2;
    return bar;
}

ui_rect client_area(const ui_window& window) {
    ui_rect client = inside_frame(window);
    if (is_given(window.title))
        client.y1 += ui_title_height;
    if (window.menu_bar)
        client.y1 += ui_menu_bar_height;
    return client;
}

void draw_bars(ui_window& window) {
    if (is_given(window.title)) {
        ui_draw_title(window, true);
        const ui_rect bar = title_bar(window);
        // Set after the title, which has changed the drawing colour to white.
        ui_solid_pen(colour::black);
        bgi::line(bar.x1, bar.y2 + 1, bar.x2, bar.y2 + 1);
    }
    if (window.menu_bar)
        ui_item_draw(*window.menu_bar);
}

void draw_frame(const ui_window& window) {
    const ui_rect area = ui_window_area(window);
    ui_solid_pen(colour::black);
    ui_outline(area);
    // With the outer line this makes four nested outlines: black, grey, grey, black. ui_border_x
    // gives 4 for them, so the two must change together.
    if (window.frame == UI_FRAME_RAISED) {
        ui_outline(area.inset(3));
        ui_solid_pen(colour::dark_grey);
        ui_outline(area.inset(1));
        ui_outline(area.inset(2));
    }
}

} // namespace

ui_window* ui_window_create(int width, int height, ui_frame frame, int colour, const char* title) {
    ui_window* window = ui_window_slot_alloc();
    // Assigning the whole record also resets the members not named here, such as the item count,
    // the focus and the background, so nothing of the slot's former user remains.
    if (window)
        *window = {.x = -1,
                   .y = -1,
                   .width = width,
                   .height = height,
                   .frame = frame,
                   .colour = colour,
                   .title = title};
    return window;
}

void ui_window_open(ui_window& window, int x, int y, ui_item* default_item, bool save_background,
                    bool activate) {
    window.x = x;
    window.y = y;
    // Without a default item, the focus stays where it was.
    if (default_item)
        window.current = default_item;
    window.activate = activate;

    const ui_mouse_hidden guard;
    // Saving may show a hardware error, and that box must not draw this window's title before its time. So
    // no window is active meanwhile.
    if (activate) {
        window.previous_active = std::exchange(ui_active_window, nullptr);
        // Comes before the saving, so where the windows overlap the background holds the inactive
        // title. ui_window_close repaints it as active after the restore.
        if (window.previous_active)
            ui_draw_title_inactive(*window.previous_active);
    }
    if (save_background)
        window.background = ui_background_save(ui_window_area(window));
    if (activate)
        ui_active_window = &window;
    ui_window_draw(window);
}

void ui_window_draw(ui_window& window) {
    if (window.frame != UI_FRAME_SINGLE && window.frame != UI_FRAME_RAISED)
        return;
    const ui_mouse_hidden guard;
    draw_bars(window);
    ui_fill_colour(client_area(window), window.colour);
    draw_frame(window);
    // The menu bar is left out because draw_bars has already drawn it.
    for (ui_item* item : ui_window_items(window))
        if (item->enabled && item != window.menu_bar)
            ui_item_draw(*item);
}

void ui_window_close(ui_window& window) {
    if (window.background) {
        const ui_mouse_hidden guard;
        // Clearing the pointer keeps a second close from restoring the same background again.
        ui_background_restore(window.x, window.y, std::exchange(window.background, nullptr));
    }
    // Has to follow the restore, which could otherwise put the inactive title back over the
    // repainted one.
    if (window.activate)
        ui_set_active_window(window.previous_active);
}

void ui_window_destroy(ui_window* window) {
    if (!window)
        return;
    // The slot functions take no argument and give back the last slot handed out. That is this
    // window's only if every later window is already destroyed.
    for (int i = 0; i < window->item_count; ++i)
        ui_item_slot_free();
    ui_window_slot_free();
}

void ui_draw_title(const ui_window& window, bool active) {
    if (!is_given(window.title))
        return;
    const ui_mouse_hidden guard;
    const ui_rect bar = title_bar(window);
    ui_fill_dither(bar, active ? ui_title_colour_active : title_colour_inactive);
    bgi::setcolor(active ? colour::white : colour::black);
    bgi::settextjustify(bgi::horizontal::centre, bgi::vertical::bottom);
    bgi::outtextxy(window.x + window.width / 2, bar.y1 + 13, window.title);
}

void ui_draw_title_inactive(const ui_window& window) { ui_draw_title(window, false); }

void ui_refresh_title(const ui_window& window) { ui_draw_title(window, &window == ui_active_window); }

// Does not repaint the window that was active until now; ui_window_open does that itself.
void ui_set_active_window(ui_window* window) {
    if (window)
        ui_draw_title(*window, true);
    ui_active_window = window;
}

int ui_border_x(const ui_window& window) {
    switch (window.frame) {
    case UI_FRAME_SINGLE: return 1;
    case UI_FRAME_RAISED: return 4;
    default: return 0;
    }
}

int ui_border_y(const ui_window& window) { return ui_border_x(window); }

// Both corners belong to the window: a width of 250 at x = 10 gives 10 to 260, which is 251
// pixels.
ui_rect ui_window_area(const ui_window& window) {
    return {window.x, window.y, window.x + window.width, window.y + window.height};
}

std::span<ui_item* const> ui_window_items(const ui_window& window) {
    return {window.first_entry, static_cast<std::size_t>(window.item_count)};
}

bool ui_mouse_in_window(const ui_window& window, const ui_mouse_reading& mouse) {
    return mouse.over(ui_window_area(window));
}

bool ui_mouse_on_title(const ui_window& window, const ui_mouse_reading& mouse) {
    // The frame above and beside the bar counts as part of the handle, so only the lower edge
    // comes from the bar.
    ui_rect handle = ui_window_area(window);
    handle.y2 = title_bar(window).y2;
    return is_given(window.title) && mouse.down && mouse.over(handle);
}

void ui_window_out_text(const ui_window& window, int x, int y, std::string_view text, int colour) {
    ui_out_text(window.x + x, window.y + y, text, colour);
}

void ui_group_frame(const ui_window& window, const ui_rect& area, const char* caption) {
    const ui_mouse_hidden guard;
    ui_solid_pen(colour::black);
    // The frame needs screen coordinates, while ui_window_out_text adds the window's position
    // itself and so takes the unmoved ones. The caption's 8 rows start 3 above the line and
    // straddle it.
    ui_outline_with_gap(area.moved(window.x, window.y), 1, is_given(caption) ? caption : nullptr);
    if (is_given(caption))
        ui_window_out_text(window, area.x1 + 15, area.y1 - 3, caption, colour::black);
}
