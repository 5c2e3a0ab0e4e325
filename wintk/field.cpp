/*
 * Implements one-line input fields on top of the line editor. A field lives in the program's
 * ui_field, whose buffer is both the value and what is drawn. Gaining or losing the focus goes
 * through ui_field_draw_value, which reshapes a number's blanks and clears edit_started. The next
 * key for the editor then decides in start_edit whether the highlighted value is replaced or kept,
 * and later keys go straight to ui_line_edit_key.
 */
#include "wintk/field.h"

#include "wintk/drawing.h"
#include "wintk/event.h"
#include "wintk/focus.h"
#include "wintk/item.h"
#include "wintk/line_editor.h"
#include "wintk/text.h"

#include <algorithm>

namespace {

constexpr ui_control field_control = {ui_item_kind::field, ui_field_draw, ui_field_draw_value, ui_field_mouse,
                                      ui_field_key};

constexpr int field_height = 14;
// Of these 27 pixels, text_left takes 14 before the text, which leaves 13 after it.
constexpr int value_padding = 27;
constexpr int filename_length = 12;
constexpr int date_length = 10;
constexpr int exponent_length = 4;

// Where a value's text begins within its frame.
constexpr int text_left = 14;
constexpr int text_top = 4;

constexpr std::string_view exponent_letters = "Ee";
constexpr std::string_view decimal_marks = ".,";

// Layout.

// The most characters that can be typed.
int max_length(const ui_field& field, int type) {
    // A signed number with 3 digits and 2 decimals has room for 1 + 3 + 1 + 2 = 7 characters, and
    // for 11 with an exponent.
    if (!ui_field_is_number(type))
        return field.digits;
    return (ui_field_has_sign(type) ? 1 : 0) + field.digits + (field.decimals > 0 ? 1 + field.decimals : 0) +
           (ui_field_has_exponent(type) ? exponent_length : 0);
}

// The characters that the frame has room for.
int shown_length(const ui_field& field, int type) {
    // These two widths are for the frame alone. Typing is still limited by max_length, which uses
    // the field's digits.
    switch (type) {
    case UI_FIELD_FILENAME: return filename_length;
    case UI_FIELD_DATE: return date_length;
    default: return max_length(field, type);
    }
}

// With the blank after it.
int label_width(const ui_field& field) {
    return field.label ? ui_text_width(ui_shown_text(*field.label)) + ui_char_size : 0;
}

ui_rect value_frame(const ui_item& item) {
    const ui_field& field = ui_field_of(item);
    ui_rect frame = ui_item_area(item);
    // An empty label leaves the frame at the item's left edge.
    if (field.label && !field.label->empty())
        frame.x1 += label_width(field);
    return frame;
}

int length_of(const ui_field& field) { return static_cast<int>(field.buffer.size()); }

// Drawing.

int ink_of(const ui_field& field) { return field.editable() ? colour::black : colour::light_grey; }

void draw_text(const ui_field& field, const ui_rect& frame) {
    // The fill also wipes the text cursor, the highlight and the inner outline, so callers draw
    // those afterwards.
    ui_fill_rect(frame.inset(1), colour::white);
    ui_out_text(frame.x1 + text_left, frame.y1 + text_top, field.buffer, ink_of(field));
}

// The highlight says that the first character typed will replace the whole value.
ui_rect highlight_area(const ui_field& field, const ui_rect& frame) {
    return ui_rect{0, 0, ui_char_size * length_of(field), ui_char_size}.moved(frame.x1 + text_left - 1,
                                                                              frame.y1 + text_top - 1);
}

void draw_focused(const ui_item& item) {
    ui_field& field = ui_field_of(item);
    const ui_rect frame = value_frame(item);
    // Removes the blanks that draw_unfocused put in front, so that editing starts at the first
    // character. A buffer of nothing but blanks becomes empty.
    if (ui_field_is_number(item.style))
        field.buffer.erase(0, field.buffer.find_first_not_of(' '));
    field.cursor = length_of(field);
    // A full value has no free cell behind it, so the cursor goes onto the last character: 5 of 5
    // characters put it at 4.
    if (field.cursor == max_length(field, item.style) && field.cursor > 0)
        --field.cursor;
    draw_text(field, frame);
    if (field.editable()) {
        ui_draw_text_cursor(frame.x1 + text_left, frame.y1 + text_top, field.buffer, field.cursor,
                            field.insert);
        ui_solid_pen(colour::black);
        ui_outline(frame.inset(1));
        // The highlight inverts pixels, so start_edit can remove it by inverting the same area
        // again. That works only while the buffer keeps its length; a program that changes the
        // buffer must have the value redrawn.
        ui_highlight(highlight_area(field, frame));
    }
}

void draw_unfocused(const ui_item& item) {
    ui_field& field = ui_field_of(item);
    const ui_rect frame = value_frame(item);
    // Aligns a number to the right: "12.5" in a field for 7 characters gets 3 blanks. A leading
    // blank is taken as a sign that this was done already.
    const int room = max_length(field, item.style) - length_of(field);
    if (ui_field_is_number(item.style) && !field.buffer.starts_with(' ') && room > 0)
        field.buffer.insert(0, room, ' ');
    draw_text(field, frame);
    // White on the white ground takes away the black inner outline that marks the focus.
    ui_solid_pen(colour::white);
    ui_outline(frame.inset(1));
}

// Editing.

std::string characters_between(int first, int last) {
    std::string characters;
    // The counter is an int because codes above 127 may not fit a char.
    for (int character = first; character <= last; ++character)
        characters += static_cast<char>(character);
    return characters;
}

std::string typable_characters(const ui_field& field, int type) {
    // Cuts rely on the order in ui_field_charset, with the exponent letters first and the decimal
    // marks last. For a signed exponent type without decimals, "Ee-+0123456789.," becomes
    // "-+0123456789".
    std::string characters = ui_field_charset(type);
    if (ui_field_has_exponent(type))
        characters.erase(0, exponent_letters.size());
    if (ui_field_is_number(type) && field.decimals == 0)
        characters.resize(characters.size() - decimal_marks.size());
    return characters;
}

bool is_for_the_editor(int key_code) {
    constexpr std::array editing_keys = {key::home, key::left, key::right, key::end, key::insert, key::del};
    // Tab is left to the window for moving the focus. Of the extended keys, just the listed ones
    // are taken, so the rest stay free as hotkeys.
    if (key_code < key::extended)
        return key_code != key::tab;
    return std::find(editing_keys.begin(), editing_keys.end(), key_code) != editing_keys.end();
}

void start_edit(ui_field& field, const ui_rect& frame, bool replace_value) {
    const ui_mouse_hidden guard;
    // Must be computed before the buffer is cleared, since its width follows from the buffer's
    // length.
    const ui_rect highlight = highlight_area(field, frame);
    field.edit_started = true;
    // A cursor key or another key that is not typable keeps the value; inverting once more removes
    // the highlight.
    if (!replace_value) {
        ui_highlight(highlight);
        return;
    }
    // The cursor reaches a cell further than the highlight, and a row lower.
    ui_fill_rect({highlight.x1, highlight.y1, highlight.x2 + ui_char_size + 1, highlight.y2 + 1},
                 colour::white);
    field.buffer.clear();
    field.cursor = 0;
}

void edit(const ui_item& item, int key_code) {
    ui_field& field = ui_field_of(item);
    const ui_rect frame = value_frame(item);
    const std::string typable = typable_characters(field, item.style);
    // A typable character as the first key replaces the value. The range is checked before the
    // cast, as an extended code cut down to a char could match a typable one.
    if (!field.edit_started)
        start_edit(field, frame,
                   key_code < key::extended &&
                       typable.find(static_cast<char>(key_code)) != std::string::npos);
    ui_line_edit_key(frame.x1 + text_left, frame.y1 + text_top, field.buffer, typable, key_code,
                     max_length(field, item.style), ui_field_is_number(item.style), field.cursor,
                     field.insert);
}

} // namespace

ui_item* ui_add_field(ui_window& window, ui_field_type type, int x, int y, ui_field& field) {
    // The label is prepared first because label_width measures its shown form.
    if (field.label)
        ui_prepare_hotkey(*field.label);
    field.cursor = length_of(field);

    const int width = label_width(field) + ui_char_size * shown_length(field, type) + value_padding;
    return ui_add_item(window, {x, y, x + width, y + field_height}, field_control, type, &field);
}

ui_field& ui_field_of(const ui_item& item) { return *static_cast<ui_field*>(item.descriptor); }

bool ui_field_has_hotkey(const ui_item& item, int key_code) {
    const ui_field& field = ui_field_of(item);
    return field.label && ui_is_hotkey(*field.label, key_code);
}

bool ui_field_is_number(int type) {
    return type == UI_FIELD_UNSIGNED || type == UI_FIELD_SIGNED || ui_field_has_exponent(type);
}

bool ui_field_has_sign(int type) { return type == UI_FIELD_SIGNED || type == UI_FIELD_SIGNED_EXP; }

bool ui_field_has_exponent(int type) { return type == UI_FIELD_UNSIGNED_EXP || type == UI_FIELD_SIGNED_EXP; }

std::string ui_field_charset(int type) {
    // The ranges follow code page 437, not Unicode: 128 to 173 are mostly accented letters and 224
    // to 238 mostly Greek ones. The frame and block characters between them stay out.
    if (type == UI_FIELD_TEXT)
        return characters_between(' ', '~') + characters_between(cp437(U'Ç'), cp437(U'¡')) +
               characters_between(cp437(U'α'), cp437(U'ε'));
    if (type == UI_FIELD_FILENAME)
        return cp437("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜÇÅÉÆÑ¢£¥₧ƒß0123456789!$%&_-#*?!(){[]}~@^°.");
    std::string characters;
    if (ui_field_has_exponent(type))
        characters += exponent_letters;
    if (ui_field_has_exponent(type) || ui_field_has_sign(type))
        characters += "-+";
    // The marks must stay at the end, where typable_characters cuts them off.
    return characters.append("0123456789").append(decimal_marks);
}

void ui_field_draw(ui_item& item) {
    const ui_field& field = ui_field_of(item);
    const ui_rect area = ui_item_area(item);
    const ui_mouse_hidden guard;
    if (field.label)
        ui_out_hotkey_text(area.x1, area.y1 + text_top, *field.label, ink_of(field));
    ui_solid_pen(ink_of(field));
    ui_outline(value_frame(item));
    // Comes after the frame and draws inside it, choosing the look with or without the focus.
    ui_field_draw_value(item);
}

void ui_field_draw_value(ui_item& item) {
    ui_field& field = ui_field_of(item);
    const ui_mouse_hidden guard;
    // Each redraw of the value starts over: the next character typed replaces it again.
    field.edit_started = false;
    if (!ui_item_is_current(item)) {
        draw_unfocused(item);
        return;
    }
    draw_focused(item);
    // The value is drawn first, so a read-only field still shows its text before the focus moves
    // on.
    if (!field.editable())
        ui_focus_pass_on(item);
}

int ui_field_mouse(ui_item& item) {
    // The press that gave the field the focus has done its work by now, so this just waits for the
    // release.
    ui_item_await_release(item);
    return UI_EV_NONE;
}

int ui_field_key(ui_item& item, int key_code) {
    const ui_field& field = ui_field_of(item);
    if (!field.editable())
        return key_code;
    // The field already has the focus, so its own hotkey is used up here and never reaches the
    // editor or the other items.
    if (ui_field_has_hotkey(item, key_code))
        return UI_EV_NONE;
    if (key_code == key::enter) {
        // Redrawing ends the edit and highlights the whole value again.
        ui_field_draw(item);
        if (field.auto_next)
            ui_unget_key(key::tab);
        return UI_EV_COMMAND;
    }
    // The character set for file names holds capitals only, so a small letter would otherwise not
    // count as typable.
    if (item.style == UI_FIELD_FILENAME && key_code < key::extended)
        key_code = ui_toupper(key_code);
    if (is_for_the_editor(key_code))
        edit(item, key_code);
    return key_code;
}
