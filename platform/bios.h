// The BIOS keyboard service.
#pragma once

#include "platform/key.h"

#include <cstdint>

namespace bios {

// Whether a key is waiting. This is a poll (see input.h).
bool key_waiting();

// Waits for a key. The low byte of the word is the character; if that is 0, or E0h beside a scan code,
// the key has no character and the high byte is its scan code. The end of input gives 0.
std::uint16_t read_key();

// The word that stands for a key code of key.h.
constexpr std::uint16_t key_word(int code) {
    return static_cast<std::uint16_t>(code < key::extended ? code : (code - key::extended) << 8);
}

} // namespace bios
