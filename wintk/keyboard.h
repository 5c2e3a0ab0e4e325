// The toolkit's keyboard: the key codes of platform/key.h, with one key of push-back.
#pragma once

#include "platform/key.h"

#include <array>
#include <cstdint>

// Stands where a key code is expected and there is none.
constexpr int ui_no_key = 0;

inline int ui_pushed_key = ui_no_key;

// Waits for a key.
int ui_get_key();

// Waits for a key and, if it is a character, writes it to the text console.
int ui_get_key_echo();

// Makes this the next key read, in place of any that was pushed back before.
void ui_unget_key(int code);

bool ui_key_ready();

// The code of Alt with each character, or ui_no_key.
extern const std::array<std::uint16_t, 256> ui_hotkey_codes;

// The capital of each character. A letter loses its accent if the code page has no capital with it.
extern const std::array<std::uint8_t, 256> ui_upper_table;

// Takes a character, signed or not.
std::uint8_t ui_toupper(int character);
