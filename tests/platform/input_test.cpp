/*
 * Feeds scripted mouse and key events to the polling calls that programs use and checks what they
 * see. Time and script move on only as the program polls, so a loop without such a call would
 * never end. Mouse presses are stretched over many polls, while keys wait in a queue until they
 * are read.
 */
#include "platform/bios.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "tests/support/scripted_pc.h"

#include <gtest/gtest.h>

namespace {

TEST(input, alt_codes_follow_the_character) {
    // Both cases of a letter share one code. The codes found start at 0x101, so 0 is free to mean
    // that a character has none.
    const std::pair<char32_t, int> cases[] = {
        {U'b', 0x130},  {U'B', 0x130},    {U'q', 0x110},  {U'L', 0x126}, {U'z', 0x12C},  {U'0', 0x178},
        {U'9', 0x181},  {U'@', 0x182},    {U'\'', 0x183}, {U'ü', 0x11A}, {U'Ö', 0x127},  {U'ä', 0x128},
        {U'+', 0x11B},  {U'#', 0x12B},    {U'^', 0x129},  {U'-', 0x135}, {U'\b', 0x10E}, {U'\t', 0x1A5},
        {U'\r', 0x11C}, {U'\x1B', 0x101}, {U'ß', 0},      {U'?', 0},     {U'\0', 0},
    };
    for (const auto& [character, code] : cases)
        EXPECT_EQ(key::alt(cp437(character)), code) << static_cast<int>(character);
}

TEST(input, a_press_stands_for_many_polls_even_if_the_program_is_held_up) {
    scripted_pc machine;
    machine.click(10, 20).click(30, 40);
    for (const int x : {10, 30}) {
        // Polling for keys is what brings the script to the next press.
        while (mouse::state().buttons == 0)
            bios::key_waiting();
        // The press must survive 300 passes, each with a delay and two polls, and the second click
        // must wait its turn meanwhile.
        for (int pass = 0; pass < 300; ++pass) {
            machine.hold_up(100);
            bios::key_waiting();
            bios::key_waiting();
            const pc::mouse_state seen = mouse::state();
            ASSERT_EQ(seen.buttons, pc::mouse_state::left_button);
            ASSERT_EQ(seen.x, x);
        }
        // Reading the mouse must itself count as a poll, or this empty loop would hang.
        while (mouse::state().buttons != 0) {
        }
        EXPECT_EQ(mouse::state().x, x);
    }
}

TEST(input, keys_typed_during_a_press_are_kept_in_order) {
    scripted_pc machine;
    machine.button_down().type("ä").press(key::shift_tab).button_up();
    // Only the mouse is polled here, yet the keys that arrive must be stored for later.
    while (!machine.finished())
        mouse::state();
    // A character arrives in the low byte with a zero above it; a special key has its code in the
    // high byte and a zero below.
    EXPECT_EQ(bios::read_key(), 0x0084);
    EXPECT_EQ(bios::read_key(), 0x0F00);
    EXPECT_FALSE(bios::key_waiting());
}

TEST(input, a_loop_on_the_ticks_sleeps_and_ends) {
    const scripted_pc machine;
    while (dos::clock() < 182) {
    }
    // At about 18.2 ticks a second, 182 ticks take 10 seconds, or 10,000 milliseconds.
    EXPECT_NEAR(machine.uptime().count(), 10'000, 16);
}

} // namespace
