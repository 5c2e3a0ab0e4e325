/*
 * Builds a modal window from an icon, centred lines and a row of buttons, waits for a choice and
 * takes the window down again. The layout is worked out once, before the window exists, and then
 * sets the window's size, the buttons and the drawing alike. The named boxes at the end only fix
 * the icon, title and button texts.
 */
#include "wintk/message_box.h"

#include "wintk/button.h"
#include "wintk/event.h"
#include "wintk/icons.h"
#include "wintk/text.h"

#include <algorithm>

namespace {

// Also the size of button_offsets, so a higher limit needs a further row there.
constexpr int max_buttons = 3;
constexpr int line_height = 14;
constexpr int width_per_button = 100;
constexpr int width_around_content = 81;

// Without an icon, the lines move left into its margin.
constexpr int width_of_no_icon = -27;

// Where the buttons begin, from the middle of the content, for one, two and three of them.
constexpr int button_offsets[max_buttons][max_buttons] = {{-4}, {-57, 50}, {-107, -6, 101}};

struct box_layout {
    int icon_width;
    int content_width; // icon and lines side by side, or the row of buttons
    int extra_height;  // of the lines after the first
};

// Without an icon, two lines of which the wider takes 200, and one button give an icon_width of
// -27, a content_width of 173 and an extra_height of 14. The line count is made signed before the
// subtraction, so no lines give -14 and a lower box.
box_layout lay_out(const ui_image* icon, const ui_texts& lines, const ui_texts& buttons) {
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, ui_text_width(line));
    const int icon_width = icon ? icon->last_x : width_of_no_icon;
    return {icon_width, std::max(width_per_button * static_cast<int>(buttons.size()), icon_width + widest),
            line_height * (static_cast<int>(lines.size()) - 1)};
}

bool add_buttons(ui_window& box, const box_layout& layout, std::span<ui_entry> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The number of buttons picks the row of offsets. Two buttons in a content 200 wide begin
        // at 43 and 150.
        const int x = layout.content_width / 2 + button_offsets[entries.size() - 1][i];
        if (ui_add_button(box, UI_BUTTON_TEXT, x, layout.extra_height + 80, ui_button_standard,
                          ui_button_standard, entries[i]) == nullptr)
            return false;
    }
    return true;
}

// The icon is placed from box.x and box.y, so the window must have its place on the screen first.
void draw_content(const ui_window& box, const box_layout& layout, ui_image* icon, const ui_texts& lines) {
    const ui_mouse_hidden guard;
    if (icon)
        ui_image_put(box.x + 30, box.y + layout.extra_height / 2 + 49 - icon->last_y / 2, icon,
                     bgi::put_op::copy);
    int y = 46;
    for (const std::string& line : lines) {
        const int spare_width = layout.content_width - layout.icon_width - ui_text_width(line);
        ui_window_out_text(box, layout.icon_width + spare_width / 2 + 55, y, line, colour::black);
        y += line_height;
    }
}

int await_button(ui_window& box) {
    for (int event = UI_EV_NONE; event != UI_EV_COMMAND; event = ui_window_event(box))
        if (event == key::escape) {
            // Esc makes the last button current and queues Enter, so the press takes the ordinary
            // way through ui_window_event.
            box.current = ui_window_items(box).back();
            box.focus_back = nullptr;
            ui_unget_key(key::enter);
        }
    // The buttons are the only items added to the box, in the order of their texts, so the item's
    // index gives the button's number.
    return box.current->index + 1;
}

} // namespace

int ui_message_box(ui_image* icon, const char* title, const ui_texts& lines, const ui_texts& buttons) {
    if (buttons.empty() || buttons.size() > max_buttons)
        return 0;
    std::vector<ui_entry> entries;
    for (const std::string& text : buttons)
        entries.push_back({text, UI_ENTRY_ENABLED});
    const box_layout layout = lay_out(icon, lines, buttons);

    int pressed = 0;
    ui_window* box = ui_window_create(layout.content_width + width_around_content, layout.extra_height + 117,
                                      UI_FRAME_RAISED, colour::white, title);
    // If the window or a button can't be had, nothing is opened and the result stays 0.
    if (box && add_buttons(*box, layout, entries)) {
        ui_window_open(*box, (bgi::getmaxx() - box->width) / 2, (bgi::getmaxy() - box->height) / 2,
                       ui_window_items(*box).front(), /*save_background=*/true, /*activate=*/true);
        draw_content(*box, layout, icon, lines);
        pressed = await_button(*box);
        ui_window_close(*box);
    }
    ui_window_destroy(box);
    return pressed;
}

std::size_t ui_message_line_room(const ui_image& icon) {
    return (bgi::getmaxx() - width_around_content - icon.last_x) / ui_char_size;
}

int ui_error_box(const ui_texts& lines) { return ui_message_box(ui_hand_icon(), "Fehler", lines, {"&OK"}); }

int ui_notice_box(const ui_texts& lines) { return ui_message_box(ui_info_icon(), "Meldung", lines, {"&OK"}); }

int ui_warning_box(const ui_texts& lines) {
    return ui_message_box(ui_hand_icon(), "Achtung", lines, {"&OK", "&Abbruch"});
}

// Esc means Nein (2) without the cancel button, but Abbruch (3) with it.
int ui_question_box(bool with_cancel, const ui_texts& lines) {
    ui_texts buttons = {"&Ja", "&Nein"};
    if (with_cancel)
        buttons.emplace_back("&Abbruch");
    return ui_message_box(ui_question_icon(), "Frage", lines, buttons);
}

int ui_fatal_box(const ui_texts& lines) {
    return ui_message_box(ui_bomb_icon(), "Schwerer Fehler", lines, {"&OK"});
}

// Cuts from the end and never pads: 25 lines become 20, 3 stay 3.
ui_texts ui_limit_lines(ui_texts lines) {
    lines.resize(std::min(lines.size(), UI_MSG_MAX_LINES));
    return lines;
}
