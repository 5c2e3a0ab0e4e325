/*
 * Feeds raw keyboard words and mouse actions to the scripted machine and checks what the toolkit's
 * lowest input calls make of them, including pushed-back keys, letter tables and the nesting of
 * the mouse cursor.
 */
#include "tests/wintk/toolkit_fixture.h"

namespace {

using toolkit_input = toolkit_fixture;

TEST_F(toolkit_input, bios_words_become_key_codes) {
    // The high byte is the scan code, the low byte the character. A low byte of 0 or E0 marks an
    // extended key, but 00E0 has no scan code and stays a character.
    const std::pair<std::uint16_t, int> cases[] = {
        {0x1E61, 'a'}, {0x4800, key::up}, {0x48E0, key::up}, {0x00E0, 0xE0}, {0x2794, cp437(U'ö')}};
    for (const auto& [word, code] : cases) {
        machine.press_word(word);
        EXPECT_EQ(ui_get_key(), code);
    }
}

TEST_F(toolkit_input, only_the_last_key_pushed_back_is_read) {
    ui_unget_key('a');
    ui_unget_key('b');
    EXPECT_TRUE(ui_key_ready());
    EXPECT_EQ(ui_get_key(), 'b');
    EXPECT_FALSE(ui_key_ready());
}

TEST_F(toolkit_input, echo_leaves_out_extended_keys) {
    bgi::restorecrtmode();
    machine.press('a').press(key::up);
    EXPECT_EQ(ui_get_key_echo(), 'a');
    EXPECT_EQ(ui_get_key_echo(), key::up);
    EXPECT_EQ(text_row(1), "a");
}

TEST_F(toolkit_input, tables_know_the_german_letters) {
    std::string text = cp437("azÖöéßêÿ{");
    for (char& character : text)
        character = static_cast<char>(ui_toupper(character));
    EXPECT_EQ(utf8(text), "AZÖÖÉßEY{");
    // An entry is 0x100 plus the scan code of the key, 0x30 for B; 0 means that no Alt key exists.
    EXPECT_EQ(ui_hotkey_codes['b'], 0x130);
    EXPECT_EQ(ui_hotkey_codes[cp437(U'Ü')], 0x11A);
    EXPECT_EQ(ui_hotkey_codes['!'], 0);
}

TEST_F(toolkit_input, hiding_the_cursor_nests) {
    const display::mouse_pointer& pointer = display::state().pointer;
    ui_mouse_hide();
    ui_mouse_hide();
    // Two hides need two shows, so the first show must leave the pointer hidden.
    ui_mouse_show();
    EXPECT_FALSE(pointer.visible);
    ui_mouse_show();
    EXPECT_TRUE(pointer.visible);
    EXPECT_EQ(pointer.shape.screen_mask[12], 0x10FF);
    EXPECT_EQ(pointer.shape.cursor_mask[12], 0x4600);
}

TEST_F(toolkit_input, the_mouse_is_read_only_if_a_driver_was_found) {
    machine.move_to(30, 40).button_down(pc::mouse_state::right_button);
    while (ui_mouse_buttons() == 0) {
    }
    EXPECT_EQ(std::tuple(ui_mouse_x(), ui_mouse_y(), ui_mouse_buttons()), std::tuple(30, 40, 2));
    // The right button alone does not count as down.
    EXPECT_FALSE(ui_mouse_read().down);
    // The pointer is still at (30, 40) with the button held, yet all three readings must become
    // zero.
    ui_mouse_present = false;
    EXPECT_EQ(std::tuple(ui_mouse_x(), ui_mouse_y(), ui_mouse_buttons()), std::tuple(0, 0, 0));
}

} // namespace
