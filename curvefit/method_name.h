// The name of the selection or scaling in use, for the reports. A method enters its own name when it
// first runs.
#pragma once

#include "curvefit/config.h"

#include <array>
#include <string_view>

// Text that ends at the first zero.
using fit_method_name = std::array<char, 80>;

// Whether the name is still to be entered.
inline bool fit_name_is_due(const fit_method_name& name) {
    return fit_active.names_methods && name.front() == '\0';
}

// A text that is too long is cut short.
inline void fit_enter_name(fit_method_name& name, std::string_view text) {
    name = {};
    text.copy(name.data(), name.size() - 1);
}
