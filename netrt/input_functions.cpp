#include "netrt/input_functions.h"

#include "netrt/recall_state.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename Term>
double sum_of_all(const nn_unit& unit, Term term) {
    double sum = 0;
    for (const nn_connection& link : links_of(unit))
        sum += term(link);
    return sum;
}

// What the connection's type makes of its term.
double by_type(const nn_connection& link, double term, double scale) {
    if (link.type < link_type::scaled) [[likely]]
        return term;
    if (link.type == link_type::scaled)
        return term * scale;
    return link.type == link_type::clamp ? 0 : term;
}

// The unit's mode decides whether the types of its connections matter.
template <typename Term>
double sum_by_mode(const nn_unit& unit, Term term, double scale) {
    switch (unit.mode) {
    case unit_mode::plain: return sum_of_all(unit, term);
    case unit_mode::typed:
    case unit_mode::fixed:
        return sum_of_all(unit, [&](const nn_connection& link) { return by_type(link, term(link), scale); });
    default: return 0;
    }
}

double squared(double value) { return value * value; }

// These are lambdas so that the sums inline them.
constexpr auto weighted = [](const nn_connection& link) { return signal_of(link) * link.weight; };
constexpr auto squared_signal = [](const nn_connection& link) { return squared(signal_of(link)); };

// The low 16 bits of the whole part.
std::int16_t truncated(double value) {
    constexpr double modulus = 1 << 16;
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::int16_t>(static_cast<int>(std::fmod(value, modulus)));
}

} // namespace

double nn_in_weighted_sum(const nn_unit& unit) { return sum_by_mode(unit, weighted, nn_cur_input_p1); }

double nn_in_weighted_product(const nn_unit& unit) {
    double product = 1;
    for (const nn_connection& link : links_of(unit))
        if (link.type != link_type::clamp)
            product *= by_type(link, weighted(link), nn_cur_input_p1);
    return product;
}

double nn_in_sign_count(const nn_unit& unit) {
    return sum_of_all(unit, [](const nn_connection& link) {
        return by_type(link, weighted(link), nn_cur_input_p1) > 0 ? 1 : -1;
    });
}

double nn_in_normalized_sum(const nn_unit& unit) {
    if (unit.link_count == 0)
        return 0;
    const double length = nn_signal_length(unit);
    const double true_share = nn_recall_mode ? 1 : 1 - nn_cur_work_input;
    const double uniform = 1 / std::sqrt(unit.link_count);
    const auto term = [&](const nn_connection& link) {
        return link.weight * (true_share * signal_of(link) / length + (1 - true_share) * uniform);
    };
    return sum_by_mode(unit, term, 1);
}

double nn_in_hamming(const nn_unit& unit) {
    return truncated(sum_of_all(
        unit, [](const nn_connection& link) { return std::abs(truncated(link.weight - signal_of(link))); }));
}

double nn_in_euclid(const nn_unit& unit) {
    return std::sqrt(
        sum_of_all(unit, [](const nn_connection& link) { return squared(link.weight - signal_of(link)); }));
}

double nn_in_angle(const nn_unit& unit) {
    const double weights = sum_of_all(unit, [](const nn_connection& link) { return squared(link.weight); });
    const double signals = sum_of_all(unit, squared_signal);
    double cosine = sum_of_all(unit, weighted);
    if (weights != 0 && signals != 0)
        cosine /= std::sqrt(weights) * std::sqrt(signals);
    // Rounding can carry the cosine of parallel vectors just past 1.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

double nn_signal_length(const nn_unit& unit) {
    constexpr double next_to_none = 1e-30;
    const double length = std::sqrt(sum_of_all(unit, squared_signal));
    return length < next_to_none ? 1 : length;
}

std::optional<float> nn_clamped_state(const nn_unit& unit) {
    for (const nn_connection& link : links_of(unit))
        if (link.type == link_type::clamp)
            return weighted(link) > 0 ? 1.0F : 0.0F;
    return std::nullopt;
}

// clang-format off
constexpr std::array<nn_input_entry, NN_INPUT_ROWS> nn_input_functions = {{
    {},
    {1, nn_in_weighted_sum,     nullptr, 1, 0},
    {2, nn_in_weighted_product, nullptr, 1, 0},
    {3, nn_in_sign_count,       nullptr, 1, 0},
    {4, nn_in_normalized_sum,   nullptr, 1, 0.9F},
    {5, nn_in_hamming,          nullptr, 0, 0},
    {6, nn_in_euclid,           nullptr, 0, 0},
    {7, nn_in_angle,            nullptr, 0, 0},
}};

constexpr std::array<nn_func_range, NN_INPUT_ROWS> nn_input_ranges = {{
    {},
    {-NN_OPEN, NN_OPEN, 0, 0}, // weighted sum
    {-NN_OPEN, NN_OPEN, 0, 0}, // weighted product
    {-NN_OPEN, NN_OPEN, 0, 0}, // sign count
    {0,        1,       0, 1}, // normalised sum
    {},                        // Hamming
    {},                        // Euclid
    {},                        // angle
}};

constexpr std::array<nn_func_labels, NN_INPUT_ROWS> nn_input_labels = {{
    {},
    {U"Mod-Fakt."},               // weighted sum
    {U"Mod-Fakt."},               // weighted product
    {U"Mod-Fakt."},               // sign count
    {U"KonvStart", U"Konv-Rate"}, // normalised sum
    {},                           // Hamming
    {},                           // Euclid
    {},                           // angle
}};
// clang-format on
