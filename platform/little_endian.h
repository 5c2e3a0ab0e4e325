// Numbers as the PC's files hold them: low byte first, reals in IEEE 754.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <span>

namespace dos {

template <typename Number>
std::array<std::byte, sizeof(Number)> to_little_endian(Number value) {
    auto bytes = std::bit_cast<std::array<std::byte, sizeof(Number)>>(value);
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// Reads the number at the front of `source`, which must hold all its bytes.
template <typename Number>
Number from_little_endian(std::span<const std::byte> source) {
    std::array<std::byte, sizeof(Number)> bytes;
    std::copy_n(source.first(sizeof(Number)).begin(), sizeof(Number), bytes.begin());
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<Number>(bytes);
}

} // namespace dos
