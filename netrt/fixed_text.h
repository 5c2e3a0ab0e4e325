// A text of a constant table: written as U"σ-Rate", held in code page 437 and filled up with NULs.
#pragma once

#include "platform/cp437.h"

#include <array>
#include <cstddef>

template <std::size_t Size>
struct nn_fixed_text {
    std::array<char, Size> characters{};

    constexpr nn_fixed_text() = default;

    template <std::size_t Length>
    constexpr nn_fixed_text(const char32_t (&text)[Length]) {
        static_assert(Length <= Size, "the text and its NUL must fit");
        for (std::size_t i = 0; i < Length; ++i)
            characters[i] = static_cast<char>(cp437(text[i]));
    }
};

// The name under which a tool shows a parameter.
using nn_label = nn_fixed_text<10>;
