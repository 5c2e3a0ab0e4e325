#include "wintk/validation.h"

#include "platform/cp437.h"
#include "wintk/field.h"
#include "wintk/message_box.h"

#include <algorithm>

namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view signs = "+-";
constexpr int max_exponent_digits = 2;

// Each take_ function removes something from the front of a text.

// All characters of a set; gives their number.
int take_all(std::string_view& text, std::string_view set) {
    const std::size_t count = std::min(text.find_first_not_of(set), text.size());
    text.remove_prefix(count);
    return static_cast<int>(count);
}

// One character of a set, if it is there.
bool take_one(std::string_view& text, std::string_view set) {
    const bool found = text.find_first_of(set) == 0;
    text.remove_prefix(found ? 1 : 0);
    return found;
}

// All digits; tells whether there were from one to `most`.
bool take_digits(std::string_view& text, int most) {
    const int count = take_all(text, digits);
    return count >= 1 && count <= most;
}

// All that comes before the next point.
std::string_view take_group(std::string_view& text) {
    const std::string_view group = text.substr(0, text.find('.'));
    text.remove_prefix(group.size());
    return group;
}

bool is_number(const ui_field& field, int type) {
    std::string_view text = field.buffer;
    take_all(text, " ");
    if (ui_field_has_sign(type) && take_one(text, signs))
        take_all(text, " ");
    if (!take_digits(text, field.digits))
        return false;
    if (take_one(text, ".") && !take_digits(text, field.decimals))
        return false;
    if (ui_field_has_exponent(type) && take_one(text, "Ee")) {
        take_one(text, signs);
        if (!take_digits(text, max_exponent_digits))
            return false;
    }
    return text.empty();
}

// A star stands for the rest of its part, so nothing may follow it.
bool is_name_part(std::string_view part, std::size_t max_length) {
    const std::size_t star = part.find('*');
    return part.size() <= max_length && (star == std::string_view::npos || star + 1 == part.size());
}

bool is_file_name(std::string_view text) {
    const std::string_view name = take_group(text);
    take_one(text, ".");
    const std::string_view extension = take_group(text);
    return !name.empty() && is_name_part(name, 8) && is_name_part(extension, 3) && text.empty();
}

bool is_date_part(std::string_view part, int most_digits) {
    take_all(part, "0");
    return take_digits(part, most_digits) && part.empty();
}

bool is_date(std::string_view text) {
    const auto take_day_or_month = [&text] {
        return is_date_part(take_group(text), 2) && take_one(text, ".");
    };
    const bool has_day = take_day_or_month();
    const bool has_month = take_day_or_month();
    return has_day && has_month && is_date_part(text, 4);
}

// Null if nothing is wrong.
const char* complaint_about(const ui_field& field, int type) {
    if (ui_field_is_number(type) && !is_number(field, type))
        return "Zahl im falschen Datenformat!";
    if (type == UI_FIELD_FILENAME && !is_file_name(field.buffer))
        return "Ungültiger Dateiname!";
    if (type == UI_FIELD_DATE && !is_date(field.buffer))
        return "Falsches Datum!";
    return nullptr;
}

} // namespace

bool ui_field_validate(const ui_item& item) {
    if (item.kind != ui_item_kind::field)
        return false;
    const char* complaint = complaint_about(ui_field_of(item), item.style);
    if (complaint)
        ui_error(cp437(complaint));
    return complaint == nullptr;
}
