/*
 * Turns the BIOS's key words into single key codes and keeps one pushed-back key in front of them.
 * Reading and the readiness test both look at ui_pushed_key before the BIOS.
 */
#include "wintk/keyboard.h"

#include "platform/bios.h"
#include "platform/console.h"

#include <numeric>
#include <utility>

namespace {

// Instead of 0, the separate cursor keys have this in place of a character.
constexpr int separate_key_mark = 0xE0;

constexpr std::array<std::uint8_t, 256> make_upper_table() {
    constexpr std::u32string_view smalls = U"abcdefghijklmnopqrstuvwxyzüéäåçæöñâàáêëèïîìíôòóûùúÿ";
    constexpr std::u32string_view uppers = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÜÉÄÅÇÆÖÑAAAEEEIIIIOOOUUUY";
    std::array<std::uint8_t, 256> table = {};
    // Each character starts as its own capital, so those outside the two strings stay unchanged.
    // The strings must match place by place.
    std::iota(table.begin(), table.end(), 0);
    for (std::size_t i = 0; i < smalls.size(); ++i)
        table[cp437(smalls[i])] = cp437(uppers[i]);
    return table;
}

} // namespace

constexpr std::array<std::uint16_t, 256> ui_hotkey_codes = key::alt_codes;
constexpr std::array<std::uint8_t, 256> ui_upper_table = make_upper_table();

int ui_get_key() {
    // Taking the pushed key also clears it, so it is read once.
    if (ui_pushed_key != ui_no_key)
        return std::exchange(ui_pushed_key, ui_no_key);
    const int word = bios::read_key();
    const int character = word & 0xFF;
    const int scan_code = word >> 8;
    // 0x4B00 and 0x4BE0 both give key::extended + 0x4B, but 0x00E0 has no scan code and is the
    // character 0xE0.
    const bool is_extended = character == 0 || (character == separate_key_mark && scan_code != 0);
    return is_extended ? key::extended + scan_code : character;
}

int ui_get_key_echo() {
    const int code = ui_get_key();
    if (code < key::extended)
        con::putch(static_cast<char>(code));
    return code;
}

void ui_unget_key(int code) { ui_pushed_key = code; }

bool ui_key_ready() { return ui_pushed_key != ui_no_key || bios::key_waiting(); }

// The cast brings a negative char into the table's range: -31 becomes 225.
std::uint8_t ui_toupper(int character) { return ui_upper_table[static_cast<std::uint8_t>(character)]; }
