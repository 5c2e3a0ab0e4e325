#include "curvefit/point_file.h"

#include "curvefit/alert.h"
#include "curvefit/target.h"
#include "platform/file.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr int heading_lines = 2;
constexpr std::size_t max_line_length = 79; // with its end; the rest of a longer line counts as the next
constexpr std::string_view blanks = " \t\n\v\f\r";

// At the end of the file `line` stays as it is.
void read_line(std::FILE* stream, std::string& line) {
    std::string next;
    while (next.size() < max_line_length && !next.ends_with('\n')) {
        const int byte = dos::read_byte(stream);
        if (byte == EOF)
            break;
        next += static_cast<char>(byte);
    }
    if (!next.empty())
        line = std::move(next);
}

std::optional<double> leading_number(std::string_view text) {
    // Left to itself, strtod would also take "nan", "inf" and hexadecimal numbers.
    const std::string decimal(text.substr(0, text.find_first_not_of("+-.0123456789eE")));
    char* end = nullptr;
    const double number = std::strtod(decimal.c_str(), &end);
    if (end == decimal.c_str() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<double> number_after_label(std::string_view line) {
    const std::size_t label = line.find_first_not_of(blanks);
    const std::size_t gap = line.find_first_of(blanks, label);
    const std::size_t number = line.find_first_not_of(blanks, gap);
    if (number == std::string_view::npos)
        return std::nullopt;
    return leading_number(line.substr(number));
}

} // namespace

void fit_read_point_file(const std::string& name) {
    const dos::file points = fit_open_or_exit(name, "rb");
    std::string line;
    for (int i = 0; i < heading_lines; ++i)
        read_line(points.get(), line);
    for (double& target : std::span(fit_target_values).first(FIT_POINT_LINES)) {
        read_line(points.get(), line);
        target = number_after_label(line).value_or(target);
    }
}
