// Formatted text of any length.
#pragma once

#include <string>

namespace dos {

// What printf would print.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

} // namespace dos
