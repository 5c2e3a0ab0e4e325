// Checking the value of an input field. The toolkit leaves it to the program when to do so.
#pragma once

#include "wintk/window.h"

// Whether the value has the form of its type; if not, an error box says so. Only the form counts: the 45th
// of a month is a date. False, without a box, for an item that is no field.
bool ui_field_validate(const ui_item& item);
