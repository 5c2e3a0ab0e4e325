// Input fields: a label and a framed value of one line. Enter is reported as UI_EV_COMMAND. A field that
// isn't editable shows what the program writes into it, and passes the focus on.
#pragma once

#include "wintk/window.h"

#include <optional>
#include <string>

enum ui_field_type : int {
    UI_FIELD_TEXT = 1,
    UI_FIELD_UNSIGNED,
    UI_FIELD_SIGNED,
    UI_FIELD_FILENAME, // always 12 characters wide, so `digits` should be 12
    UI_FIELD_DATE,     // likewise 10
    UI_FIELD_UNSIGNED_EXP,
    UI_FIELD_SIGNED_EXP,
};

constexpr int UI_FIELD_EDITABLE = 1;

struct ui_field {
    std::optional<std::string> label;
    int flags = 0;
    std::uint32_t reserved = 0; // for the program's own use
    bool auto_next = false;     // Enter also moves the focus on
    int digits = 0;             // the most characters; in a number, the most digits before the point
    int decimals = 0;           // 0 allows no point
    std::string buffer;         // the value; a number has blanks in front while it lacks the focus
    bool insert = false;
    bool edit_started = false; // since the field got the focus
    int cursor = 0;

    bool editable() const { return (flags & UI_FIELD_EDITABLE) != 0; }
};

// The field must live as long as the window. Null if no item slot is free.
ui_item* ui_add_field(ui_window& window, ui_field_type type, int x, int y, ui_field& field);

ui_field& ui_field_of(const ui_item& item);
bool ui_field_has_hotkey(const ui_item& item, int key_code);

// What the number types allow.
bool ui_field_is_number(int type);
bool ui_field_has_sign(int type);
bool ui_field_has_exponent(int type);

// The characters that a value of this type is made of.
std::string ui_field_charset(int type);

void ui_field_draw(ui_item& item);
void ui_field_draw_value(ui_item& item);
int ui_field_mouse(ui_item& item);
int ui_field_key(ui_item& item, int key_code);
