// How a program describes a button, or an entry of a menu bar or a list. The record stays the program's;
// the toolkit prepares its text (see text.h) and keeps its flags up to date.
#pragma once

#include "wintk/image.h"

#include <optional>
#include <string>
#include <string_view>

constexpr int UI_ENTRY_ENABLED = 1;
constexpr int UI_ENTRY_TOGGLED = 2; // a button that is on, or an entry that is ticked

struct ui_list;

struct ui_entry {
    std::optional<std::string> text; // in a list, an entry without one is a separator
    int flags = 0;
    ui_list* sub_list = nullptr; // the pull-down menu that it opens
    ui_image* image = nullptr;   // what an image button shows

    bool enabled() const { return (flags & UI_ENTRY_ENABLED) != 0; }
    bool toggled() const { return (flags & UI_ENTRY_TOGGLED) != 0; }
    std::string_view text_or_empty() const { return text ? std::string_view(*text) : ""; }
};
