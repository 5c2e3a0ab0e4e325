// How the genetic-algorithm library fails: an operation gives false and leaves its reason in ga_error.
#pragma once

#include <cstdint>

constexpr std::uint16_t GA_ERR_NO_MEMORY = 1;
constexpr std::uint16_t GA_ERR_LENGTH_MISMATCH = 2;

// The reason for the last failure. The library never clears it.
inline std::uint16_t ga_error = 0;

// Notes the reason and gives false, for the operation to return.
inline bool ga_fail(std::uint16_t reason) {
    ga_error = reason;
    return false;
}
