/*
 * Shows a list of entries as a menu, a plain list, radio buttons or check boxes, and follows the
 * mouse and the keys in it. The item's style chooses the type, and its descriptor points to the
 * ui_list with the entries and the selection. Positions are computed afresh from margins and entry
 * heights, so drawing and mouse search agree. Input ends in ui_list_select, which undraws the old
 * entry and draws the new one; since most marks are inversions, drawing and undrawing must come in
 * pairs.
 */
#include "wintk/list.h"

#include "wintk/drawing.h"
#include "wintk/event.h"
#include "wintk/focus.h"
#include "wintk/icons.h"
#include "wintk/item.h"
#include "wintk/text.h"

#include <algorithm>

namespace {

// ui_add_item copies these operations into the item, so the event code can call them without
// knowing that it is a list.
constexpr ui_control list_control = {ui_item_kind::list, ui_list_draw, ui_list_draw_focus, ui_list_mouse,
                                     ui_list_key};

constexpr int default_left_margin = 20;
constexpr int default_top_margin = 15;
constexpr int text_entry_height = 14;

constexpr char check_mark[] = {static_cast<char>(cp437(U'√')), '\0'};
constexpr std::string_view sub_list_arrow = "\x10";

int entry_count(const ui_list& list) { return static_cast<int>(list.entries.size()); }

bool can_be_chosen(const ui_list& list, int index) {
    // A separator or an index outside the list gives null here, so neither can be chosen.
    const ui_entry* entry = ui_list_entry(list, index);
    return entry && entry->enabled();
}

// The nearest entry beyond `start` that can be chosen, or ui_no_entry.
int next_enabled(const ui_list& list, int start, ui_direction direction) {
    const int step = static_cast<int>(direction);
    // The search begins one step beyond `start` and does not wrap.
    for (int index = start + step; index >= 0 && index < entry_count(list); index += step)
        if (can_be_chosen(list, index))
            return index;
    return ui_no_entry;
}

// Layout.

bool has_images(int type) { return type == UI_LIST_RADIO || type == UI_LIST_CHECK; }

// The height of the first `count` entries.
int height_of_entries(const ui_list& list, int type, int count) {
    // An entry without text is a separator. In a menu, text, separator and text make 14 + 2 + 14 =
    // 30 pixels; in the other types they make 34.
    const int separator_height = type == UI_LIST_MENU ? 2 : 6;
    int height = 0;
    for (const ui_entry& entry : list.entries.first(std::clamp(count, 0, entry_count(list))))
        height += entry.text ? text_entry_height : separator_height;
    return height;
}

int automatic_width(const ui_list& list, int type) {
    int width = list.title ? ui_text_width(list.title) + 18 : 0;
    for (const ui_entry& entry : list.entries)
        if (entry.text)
            width = std::max(width, bgi::textwidth(*entry.text) + 2 * list.left_margin);
    // The image types need more room because their text starts further right. With a widest text
    // of 80 and margins of 20, a menu is 125 wide and a radio list 140, if the title is not wider.
    return width + (has_images(type) ? 20 : 5);
}

int automatic_height(const ui_list& list, int type) {
    // The last entry is counted as a line of text, whatever it is. Three texts with margins of 15
    // give 30 + 28 + 14 = 72.
    return 2 * list.top_margin + height_of_entries(list, type, entry_count(list) - 1) + text_entry_height;
}

// An entry's part of the screen, between the margins.
ui_rect entry_area(const ui_item& item, int index) {
    const ui_rect area = ui_item_area(item);
    const int margin = ui_list_of(item).left_margin;
    const int y = ui_list_entry_y(item, index);
    return {area.x1 + margin, y, area.x2 - margin, y + text_entry_height};
}

// What is inverted while an entry is selected.
ui_rect entry_bar(const ui_item& item, int index) {
    const ui_rect entry = entry_area(item, index);
    const ui_rect inside = ui_item_area(item).inset(1);
    // A menu's bar fills the width inside the frame, while the others stay between the margins and
    // a pixel short above and below.
    if (item.style == UI_LIST_MENU)
        return {inside.x1, entry.y1, inside.x2, entry.y2};
    return {entry.x1, entry.y1 + 1, entry.x2, entry.y2 - 1};
}

// The top margin counts as part of the first entry.
int entry_at(const ui_item& item, int y) {
    for (int index = 0; index < entry_count(ui_list_of(item)); ++index)
        if (y < ui_list_entry_y(item, index + 1))
            return index;
    return ui_no_entry;
}

// Drawing.

void grey_out(const ui_image& image, int x, int y) {
    ui_replace_color({x, y, x + image.last_x, y + image.last_y}, colour::black, colour::light_grey);
}

void draw_radio_button(const ui_item& item, int index, bool on) {
    const ui_rect area = entry_area(item, index);
    ui_image* image = on ? ui_radio_on_image() : ui_radio_off_image();
    // The image is copied over the old one, so a radio button can be redrawn any number of times,
    // unlike an inverted bar.
    ui_image_put(area.x1, area.y1 + 2, image, bgi::put_op::copy);
    // Only the button that is on is greyed for an entry that cannot be chosen. This works on the
    // screen, so it must follow the drawing.
    if (on && !can_be_chosen(ui_list_of(item), index))
        grey_out(*image, area.x1, area.y1 + 2);
}

ui_image* check_box_of(const ui_entry& entry) {
    return entry.toggled() ? ui_check_on_image() : ui_check_off_image();
}

void draw_check_box(const ui_entry& entry, const ui_rect& area, bgi::put_op op) {
    // The operation is the caller's choice because the box may lie on white or inside an inverted
    // bar.
    ui_image_put(area.x1 + 1, area.y1 + 3, check_box_of(entry), op);
}

int ink_of(const ui_entry& entry) { return entry.enabled() ? colour::black : colour::light_grey; }

// What an entry shows beside its text.
void draw_marks(const ui_item& item, int index) {
    const ui_list& list = ui_list_of(item);
    const ui_entry& entry = list.entries[index];
    const ui_rect area = entry_area(item, index);
    if (item.style == UI_LIST_RADIO) {
        // Which button is on depends on list.selected alone, not on the entry's toggled flag.
        draw_radio_button(item, index, index == list.selected);
    } else if (item.style == UI_LIST_CHECK) {
        draw_check_box(entry, area, bgi::put_op::copy);
        if (!entry.enabled())
            grey_out(*check_box_of(entry), area.x1 + 1, area.y1 + 3);
    } else {
        // Only menus get here, as draw_text_entry does not call this for a plain list. The tick
        // goes in the left margin and the arrow at the right one.
        if (entry.toggled())
            ui_out_text(ui_item_area(item).x1 + 4, area.y1 + 4, check_mark, ink_of(entry));
        if (entry.sub_list)
            ui_out_text(area.x2, area.y1 + 4, sub_list_arrow, ink_of(entry));
    }
}

void draw_text_entry(const ui_item& item, int index) {
    const ui_entry& entry = ui_list_of(item).entries[index];
    const ui_rect area = entry_area(item, index);
    const ui_rect text = has_images(item.style) ? area.moved(20, 3) : area.moved(4, 4);
    if (item.style == UI_LIST_PLAIN) {
        ui_out_text(text.x1, text.y1, entry.text_or_empty(), ink_of(entry));
    } else {
        ui_out_hotkey_text(text.x1, text.y1, entry.text_or_empty(), ink_of(entry));
        draw_marks(item, index);
    }
}

void draw_separator(const ui_item& item, int index) {
    const ui_rect area = ui_item_area(item);
    // In a menu this puts the line on the second of the separator's two rows.
    const int y = ui_list_entry_y(item, index) + 1;
    ui_solid_pen(colour::black);
    bgi::line(area.x1, y, area.x2, y);
}

void draw_border(const ui_item& item) {
    const ui_rect area = ui_item_area(item);
    const char* title = ui_list_of(item).title;
    // The area is cleared inside the frame first, since the entries are drawn on top of it.
    ui_fill_rect(area.inset(1), colour::white);
    ui_solid_pen(colour::black);
    ui_outline_with_gap(area, 0, title);
    if (title)
        ui_out_text(area.x1 + 13, area.y1 - 4, title, colour::black);
}

void draw_selection(const ui_item& item, int index, bool selected) {
    const ui_entry* entry = ui_list_entry(ui_list_of(item), index);
    if (!entry)
        return;
    const ui_mouse_hidden guard;
    const ui_rect bar = entry_bar(item, index);
    if (item.style == UI_LIST_RADIO) {
        draw_radio_button(item, index, selected);
    } else if (item.style == UI_LIST_MENU) {
        // `selected` plays no part here: the same inversion sets the bar and removes it, so calls
        // must alternate. A disabled entry can be the selected one but shows no bar.
        if (entry->enabled())
            ui_highlight(bar);
    } else if (selected) {
        // The bar is inverted first and the white dots drawn on the dark result.
        ui_highlight(bar);
        ui_dotted_pen(colour::white);
        ui_outline(bar);
    } else {
        // The outline is made solid black while the bar is still inverted. The inversion then
        // turns it white with the rest, so no dots stay behind.
        ui_solid_pen(colour::black);
        ui_outline(bar);
        ui_highlight(bar);
    }
}

// Input.

int choose(ui_item& item, int index) {
    // Skipping an entry that is already selected saves a redraw; its check box is still toggled,
    // and the command is still reported. With nothing selected, Enter therefore changes nothing
    // but also gives UI_EV_COMMAND.
    if (index != ui_list_of(item).selected)
        ui_list_select(item, index);
    ui_list_toggle_check(item, index);
    return UI_EV_COMMAND;
}

int follow_press(ui_item& item, const ui_mouse_reading& mouse) {
    if (!ui_mouse_over_item(&item, mouse)) {
        // A press beside the list clears the selection, and the caller can tell this case by
        // finding ui_no_entry.
        ui_list_select(item, ui_no_entry);
        return UI_EV_COMMAND;
    }
    const int index = entry_at(item, mouse.y);
    // Below the last entry the selection stays as it was.
    if (index == ui_no_entry)
        return UI_EV_COMMAND;
    if (can_be_chosen(ui_list_of(item), index))
        return choose(item, index);
    // In a menu the selection moves even to a disabled entry, which takes the bar off the old one.
    // ui_list_select refuses a separator, so there the old bar stays.
    if (item.style == UI_LIST_MENU)
        ui_list_select(item, index);
    return UI_EV_NONE;
}

int follow_arrow_key(ui_item& item, int key_code) {
    const ui_list& list = ui_list_of(item);
    const bool up = key_code == key::up;
    const int last = entry_count(list) - 1;
    // Only a menu goes round: with 5 entries, Up from entry 0, or with nothing selected, leads to
    // entry 4, and Down from 4 leads to 0.
    const bool wraps = item.style == UI_LIST_MENU && (up ? list.selected <= 0 : list.selected == last);
    const int other_end = up ? last : 0;
    const ui_direction direction = up ? ui_direction::backwards : ui_direction::forwards;
    // Going round takes the end entry as it is, even if disabled, whereas a normal step looks for
    // an enabled one.
    const int index = wraps ? other_end : next_enabled(list, list.selected, direction);
    // Covers a failed search as well as a separator at the other end. The selection stays, and the
    // key goes back to the caller unused.
    if (ui_list_entry(list, index) == nullptr)
        return key_code;
    ui_list_select(item, index);
    return item.style == UI_LIST_MENU ? UI_EV_COMMAND : UI_EV_NONE;
}

bool is_letter_or_digit(int key_code) {
    return (key_code >= '0' && key_code <= '9') || (key_code >= 'A' && key_code <= 'Z') ||
           (key_code >= 'a' && key_code <= 'z');
}

// A pull-down menu takes the plain letter, and the other types Alt with it.
bool matches_hotkey(int type, const ui_entry& entry, int key_code) {
    // An entry may have no hotkey letter at all.
    const std::optional<std::uint8_t> letter = ui_hotkey_letter(entry.text_or_empty());
    if (!letter || type == UI_LIST_PLAIN)
        return false;
    if (type == UI_LIST_MENU)
        return is_letter_or_digit(key_code) && ui_toupper(key_code) == ui_toupper(*letter);
    // The table has ui_no_key for characters without an Alt code, so a key code of ui_no_key would
    // match them if it were not ruled out first.
    return key_code != ui_no_key && key_code == ui_hotkey_codes[ui_toupper(*letter)];
}

int follow_hotkey(ui_item& item, int key_code) {
    const ui_list& list = ui_list_of(item);
    // If two enabled entries share a letter, the first one wins.
    for (int index = 0; index < entry_count(list); ++index)
        if (can_be_chosen(list, index) && matches_hotkey(item.style, list.entries[index], key_code))
            return choose(item, index);
    return key_code;
}

} // namespace

ui_item* ui_add_list(ui_window& window, ui_list_type type, int x, int y, int x2, int y2, ui_list& list) {
    // The defaults are written into the caller's list, because the layout functions read the
    // margins from there on each call.
    if (list.left_margin == ui_automatic)
        list.left_margin = default_left_margin;
    if (list.top_margin == ui_automatic)
        list.top_margin = default_top_margin;
    // The hotkeys are prepared before the width is measured, so that automatic_width sees the
    // final texts.
    for (ui_entry& entry : list.entries)
        if (entry.text && type != UI_LIST_PLAIN)
            ui_prepare_hotkey(*entry.text);
    if (x2 == ui_automatic)
        x2 = x + automatic_width(list, type);
    if (y2 == ui_automatic)
        y2 = y + automatic_height(list, type);
    // The item keeps a pointer to the list, which must therefore outlive it.
    return ui_add_item(window, {x, y, x2, y2}, list_control, type, &list);
}

// Valid only for items made by ui_add_list, as the descriptor's type is not checked.
ui_list& ui_list_of(const ui_item& item) { return *static_cast<ui_list*>(item.descriptor); }

ui_entry* ui_list_entry(const ui_list& list, int index) {
    // The range is tested before the entry is touched, so any index may be passed, ui_no_entry
    // included.
    const bool has_text = index >= 0 && index < entry_count(list) && list.entries[index].text;
    return has_text ? &list.entries[index] : nullptr;
}

int ui_list_first_enabled(const ui_list& list) {
    // Relies on ui_no_entry lying just before index 0, so that the first step reaches the first
    // entry.
    return next_enabled(list, ui_no_entry, ui_direction::forwards);
}

int ui_list_entry_y(const ui_item& item, int index) {
    const ui_list& list = ui_list_of(item);
    // An index equal to the number of entries gives the y just below the last one, which entry_at
    // needs.
    return ui_item_area(item).y1 + list.top_margin + height_of_entries(list, item.style, index);
}

void ui_list_select(ui_item& item, int index) {
    ui_list& list = ui_list_of(item);
    // ui_no_entry is let through, as it clears the selection, but a separator or an index outside
    // the list changes nothing.
    if (index != ui_no_entry && ui_list_entry(list, index) == nullptr)
        return;
    // The old entry is undrawn even if it is the new one too. The two drawings then cancel out,
    // and the bar remains.
    ui_list_draw_entry(item, list.selected);
    list.selected = index;
    ui_list_draw_entry_selected(item, index);
}

void ui_list_toggle_check(ui_item& item, int index) {
    ui_entry* entry = ui_list_entry(ui_list_of(item), index);
    if (item.style != UI_LIST_CHECK || !entry)
        return;
    // The flag flips first, so that the box drawn below is the new one. It is drawn inverted to
    // match the bar, so the entry must be the selected one, as it is when `choose` calls this.
    entry->flags ^= UI_ENTRY_TOGGLED;
    const ui_mouse_hidden guard;
    draw_check_box(*entry, entry_area(item, index), bgi::put_op::inverse);
}

void ui_list_draw_entry(ui_item& item, int index) { draw_selection(item, index, false); }

void ui_list_draw_entry_selected(ui_item& item, int index) { draw_selection(item, index, true); }

void ui_list_draw(ui_item& item) {
    const ui_list& list = ui_list_of(item);
    const ui_mouse_hidden guard;
    draw_border(item);
    // In radio and check lists a separator is left as a blank gap.
    for (int index = 0; index < entry_count(list); ++index)
        if (list.entries[index].text)
            draw_text_entry(item, index);
        else if (!has_images(item.style))
            draw_separator(item, index);
    // In a pull-down menu the bar is the focus mark.
    if (item.style != UI_LIST_MENU)
        ui_list_draw_entry_selected(item, list.selected);
    // For a menu it is this call that draws the bar. Drawing it above as well would invert it
    // twice and leave none.
    ui_list_draw_focus(item);
}

void ui_list_draw_focus(ui_item& item) {
    const ui_list& list = ui_list_of(item);
    if (ui_list_entry(list, list.selected) == nullptr)
        return;
    const ui_mouse_hidden guard;
    const bool focused = ui_item_is_current(item);
    if (item.style == UI_LIST_MENU) {
        // This inverts the bar whether the item is current or not, so one call shows it and the
        // next, when the focus leaves, removes it.
        ui_list_draw_entry_selected(item, list.selected);
    } else if (item.style == UI_LIST_PLAIN) {
        // Black dots over the white ones make the outline vanish into the dark bar when the focus
        // is gone.
        ui_dotted_pen(focused ? colour::white : colour::black);
        ui_outline(entry_bar(item, list.selected));
    } else {
        // The mark is a second frame one pixel inside the first, and white wipes it out against
        // the ground.
        ui_solid_pen(focused ? colour::black : colour::white);
        ui_outline_with_gap(ui_item_area(item), 1, list.title);
    }
}

int ui_list_mouse(ui_item& item) {
    const int code = follow_press(item, ui_mouse_read());
    // A menu returns with the button still down, so it can be called again while the mouse moves.
    // The other types wait, or a check box would flip again at each call during one press.
    if (item.style != UI_LIST_MENU)
        ui_mouse_await_release();
    return code;
}

int ui_list_key(ui_item& item, int key_code) {
    switch (key_code) {
    case key::enter:
    // A menu hands Enter and Space back to its caller; the other types apply them to the selected
    // entry.
    case key::space: return item.style == UI_LIST_MENU ? key_code : choose(item, ui_list_of(item).selected);
    case key::up:
    case key::down: return follow_arrow_key(item, key_code);
    default: return follow_hotkey(item, key_code);
    }
}
