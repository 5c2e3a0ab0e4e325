// The run time never takes the last of the heap: a request succeeds only if a reserve is left after it.
#pragma once

#include "platform/memory.h"

#include <cstddef>

// In kilobytes.
namespace reserve {
constexpr int records = 30; // and the larger buffers of training
constexpr int unit_table = 25;
constexpr int vectors = 10;
constexpr int passing_copy = 1;
} // namespace reserve

// A zero-filled block for dos::free, or null. The reserve counts as 1 to 60 kilobytes.
[[nodiscard]] void* nn_alloc_reserved(std::size_t bytes, int reserve_kb);

template <typename T>
[[nodiscard]] T* nn_alloc_array(std::size_t count, int reserve_kb) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the unit table is indeed an array of pointers.
    return static_cast<T*>(nn_alloc_reserved(count * sizeof(T), reserve_kb));
}

template <typename T>
dos::block<T> nn_alloc_block(std::size_t count, int reserve_kb) {
    return {nn_alloc_array<T>(count, reserve_kb), count};
}
