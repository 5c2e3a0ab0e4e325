#include "platform/format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace dos {

std::string format(const char* pattern, ...) {
    // Nearly every text is a line of the screen, and then one pass is enough.
    std::string text(80, '\0');
    for (;;) {
        std::va_list arguments;
        va_start(arguments, pattern);
        const std::size_t room = text.size();
        const std::size_t length = std::max(std::vsnprintf(text.data(), room + 1, pattern, arguments), 0);
        va_end(arguments);
        text.resize(length);
        if (length <= room)
            return text;
    }
}

} // namespace dos
