// The PC's random numbers, the same on every machine.
#pragma once

#include <cstdint>

namespace dos {

constexpr int rand_max = 32767;

// The generator's state; it is in the header so that the draws in inner loops are inlined.
inline std::uint32_t rand_state = 1;

// Only the low 16 bits of the seed count.
inline void srand(std::int64_t seed) { rand_state = static_cast<std::uint16_t>(seed); }

// 0 to rand_max.
inline int rand() {
    rand_state = rand_state * 1103515245 + 12345;
    return static_cast<int>(rand_state >> 16) & rand_max;
}

// 0 to n - 1 from one draw, for n up to 32768.
inline int rand_below(int n) { return rand() * n / (rand_max + 1); }

// 0.0 to 1.0, both included, from one draw.
inline double rand_unit() { return rand() / static_cast<double>(rand_max); }

} // namespace dos
