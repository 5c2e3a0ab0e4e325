// Modal boxes in the middle of the screen. Each gives the number of the button that was pressed, from 1;
// Esc presses the last one. If slots are short, the limit message shows instead and the result is 0.
#pragma once

#include "wintk/image.h"

#include <string>
#include <vector>

using ui_texts = std::vector<std::string>;

// The icon may be null. There are one to three buttons, whose texts may mark hotkeys.
int ui_message_box(ui_image* icon, const char* title, const ui_texts& lines, const ui_texts& buttons);

// The most characters in a line that leave a box with this icon on the screen.
std::size_t ui_message_line_room(const ui_image& icon);

int ui_error_box(const ui_texts& lines);                      // OK
int ui_notice_box(const ui_texts& lines);                     // OK
int ui_warning_box(const ui_texts& lines);                    // OK, Abbruch
int ui_question_box(bool with_cancel, const ui_texts& lines); // Ja, Nein, and perhaps Abbruch
int ui_fatal_box(const ui_texts& lines);                      // OK

// The same boxes with their lines as arguments, of which they show no more than this.
constexpr std::size_t UI_MSG_MAX_LINES = 20;

ui_texts ui_limit_lines(ui_texts lines);

int ui_error(const auto&... lines) { return ui_error_box(ui_limit_lines({std::string(lines)...})); }
int ui_notice(const auto&... lines) { return ui_notice_box(ui_limit_lines({std::string(lines)...})); }
int ui_warning(const auto&... lines) { return ui_warning_box(ui_limit_lines({std::string(lines)...})); }
int ui_fatal(const auto&... lines) { return ui_fatal_box(ui_limit_lines({std::string(lines)...})); }

int ui_question(bool with_cancel, const auto&... lines) {
    return ui_question_box(with_cancel, ui_limit_lines({std::string(lines)...}));
}
