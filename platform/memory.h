// The PC's heap. Unlike the host's it can run out, and the libraries have an answer for each request
// that fails; a budget lets a test see those answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace dos {

// A zero-filled block, or null. The heap has no block of 0 bytes.
[[nodiscard]] void* alloc(std::size_t bytes);

// Null is ignored.
void free(void* memory);

// An array on the heap that releases itself.
template <typename T>
class block {
    static_assert(std::is_trivially_copyable_v<T>, "elements are zero-filled, not constructed");

public:
    block() = default;
    // Asks the heap for `count` zero-filled elements. The block is false and empty if it gets none.
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may well be pointers.
    explicit block(std::size_t count) : block(alloc(count * sizeof(T)), count) {}
    // Takes over memory that came from alloc, or null.
    block(void* memory, std::size_t count) : elements_(static_cast<T*>(memory)), count_(count) {}

    explicit operator bool() const { return elements_ != nullptr; }
    std::size_t size() const { return elements_ ? count_ : 0; }
    T* data() const { return elements_.get(); }
    T* begin() const { return data(); }
    T* end() const { return data() + size(); }
    std::span<T> span() const { return {data(), size()}; }
    T& operator[](std::size_t index) const { return span()[index]; }

private:
    struct releaser {
        void operator()(T* memory) const { dos::free(memory); }
    };

    std::unique_ptr<T, releaser> elements_;
    std::size_t count_ = 0;
};

struct heap_budget {
    std::size_t bytes = SIZE_MAX;    // the most that may be in use at once
    std::size_t grants = SIZE_MAX;   // this many requests are granted,
    std::size_t refusals = SIZE_MAX; // then this many are refused, then all are granted again
};

// set_heap_budget({}) lifts all limits.
void set_heap_budget(const heap_budget& budget);

struct heap_usage {
    std::size_t blocks = 0;   // in use now
    std::size_t bytes = 0;    // in use now
    std::size_t requests = 0; // since the budget was set
    std::size_t refused = 0;  // since the budget was set
};

heap_usage heap_in_use();

} // namespace dos
