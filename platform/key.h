// Key codes. A character key is its byte in code page 437; any other key is 100h plus its scan code.
#pragma once

#include "platform/cp437.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace key {

constexpr int extended = 0x100;

constexpr int backspace = 0x08;
constexpr int tab = 0x09;
constexpr int enter = 0x0D;
constexpr int escape = 0x1B;
constexpr int space = 0x20;

constexpr int shift_tab = extended + 0x0F;
constexpr int f1 = extended + 0x3B; // F2 to F10 follow
constexpr int home = extended + 0x47;
constexpr int up = extended + 0x48;
constexpr int page_up = extended + 0x49;
constexpr int left = extended + 0x4B;
constexpr int right = extended + 0x4D;
constexpr int end = extended + 0x4F;
constexpr int down = extended + 0x50;
constexpr int page_down = extended + 0x51;
constexpr int insert = extended + 0x52;
constexpr int del = extended + 0x53;
constexpr int f11 = extended + 0x85; // F12 follows

// The code of Alt with each character of code page 437, or 0 if there is no such key.
inline constexpr std::array<std::uint16_t, 256> alt_codes = [] {
    struct run_of_keys {
        int first_scan_code;
        std::u32string_view characters;
    };
    constexpr run_of_keys runs[] = {
        {0x01, U"\x1B"},         {0x0E, U"\b"},          {0x10, U"qwertyuiopü+\r"}, {0x10, U"QWERTYUIOPÜ"},
        {0x1E, U"asdfghjklöä^"}, {0x1E, U"ASDFGHJKLÖÄ"}, {0x2B, U"#zxcvbnm,.-"},    {0x2C, U"ZXCVBNM"},
        {0x78, U"0123456789@'"}, {0xA5, U"\t"},
    };
    std::array<std::uint16_t, 256> codes = {};
    for (const run_of_keys& run : runs)
        for (std::size_t i = 0; i < run.characters.size(); ++i)
            codes[cp437(run.characters[i])] = extended + run.first_scan_code + i;
    return codes;
}();

constexpr int alt(std::uint8_t character) { return alt_codes[character]; }

} // namespace key
