// Windows and their items. A window is created, gets all its items, is opened, has its events fetched (see
// event.h), is closed and is destroyed. Windows come and go like a stack: the last one created is the only
// one that may get items or be destroyed.
#pragma once

#include "platform/colour.h"
#include "wintk/image.h"
#include "wintk/mouse.h"
#include "wintk/planes.h"
#include "wintk/rect.h"

#include <span>
#include <string_view>

// A window with any other value is not drawn at all.
enum ui_frame : std::uint8_t { UI_FRAME_SINGLE = 1, UI_FRAME_RAISED = 4 };

enum class ui_item_kind : std::uint8_t { button = 1, list = 2, menu_bar = 3, field = 6 };

struct ui_item;

struct ui_window {
    int x, y;             // on the screen; -1 until the window is opened
    int width, height;    // the frame runs from x to x + width, and likewise down
    ui_image* background; // what the open window covers, if that was saved
    ui_frame frame;
    int colour;        // of the client area; it may be a checkerboard
    const char* title; // the caller's; null or empty for no title bar
    int item_count;
    ui_item* current;    // has the focus
    ui_item* focus_back; // gets it back when the current item is done
    ui_item* menu_bar;
    ui_item** first_entry; // in ui_item_ptrs
    bool activate;
    ui_window* previous_active;
};

// A control in a window. Any of its four operations may be null.
struct ui_item {
    ui_item_kind kind;
    int style;          // one of the kind's own
    int x1, y1, x2, y2; // relative to the window
    int index;          // in the window, in the order of creation
    void* descriptor;   // the caller's ui_entry, ui_list, ui_menu or ui_field
    ui_window* window;
    bool enabled; // if not, it isn't drawn, and neither Tab nor a click reaches it

    void (*draw)(ui_item& item);
    // Shows whether the item is the current one. Tab passes over an item without this operation.
    void (*focus)(ui_item& item);
    // These two serve the current item. They give an event code, or the key if it is of no use to them.
    int (*mouse)(ui_item& item);
    int (*key)(ui_item& item, int key_code);
};

constexpr int ui_max_items_per_window = 127;

// The height of a title bar with the rule under it, and that of a menu bar.
constexpr int ui_title_height = 17;
constexpr int ui_menu_bar_height = 16;

constexpr int ui_title_colour_active = ui_checkerboard(colour::green, colour::blue);

inline ui_window* ui_active_window = nullptr;

// Null, after a message, if no window slot is free.
ui_window* ui_window_create(int width, int height, ui_frame frame, int colour, const char* title);

// Places and draws a window. The default item, unless it is null, gets the focus.
void ui_window_open(ui_window& window, int x, int y, ui_item* default_item, bool save_background,
                    bool activate);

void ui_window_draw(ui_window& window);

// Brings back the background, if it was saved, and the window that was active. It can be opened again.
void ui_window_close(ui_window& window);

// Gives back the slots of a closed window and its items. Null is ignored.
void ui_window_destroy(ui_window* window);

void ui_draw_title(const ui_window& window, bool active);
void ui_draw_title_inactive(const ui_window& window);
void ui_refresh_title(const ui_window& window);

// Takes null for none.
void ui_set_active_window(ui_window* window);

// The width of the frame.
int ui_border_x(const ui_window& window);
int ui_border_y(const ui_window& window);

// The window on the screen.
ui_rect ui_window_area(const ui_window& window);

std::span<ui_item* const> ui_window_items(const ui_window& window);

bool ui_mouse_in_window(const ui_window& window, const ui_mouse_reading& mouse = ui_mouse_read());

// Whether the left button is down on the title bar.
bool ui_mouse_on_title(const ui_window& window, const ui_mouse_reading& mouse = ui_mouse_read());

// A program draws with these two, relative to an open window. The caption may be null.
void ui_window_out_text(const ui_window& window, int x, int y, std::string_view text, int colour);
void ui_group_frame(const ui_window& window, const ui_rect& area, const char* caption);
