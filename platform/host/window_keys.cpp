/*
 * Turns an SDL key press, or text that comes alone, into an input event holding a BIOS key word. A
 * press is first paired with the text queued behind it; then Alt, Ctrl-Break and plain keys are
 * tried in that order. Codes travel as ints with 0 for no key, which key_event turns into an empty
 * result.
 */
#include "platform/host/window_keys.h"

#include "platform/bios.h"
#include "platform/cp437.h"
#include "platform/key.h"

#include <cwctype>

namespace pc {
namespace {

constexpr int no_key = 0;

struct named_key {
    SDL_Keycode name;
    int code;
};

// The keypad keys stand here for their cursor meaning. With Num Lock on they type a digit, and
// translate_key prefers typed text to this table.
constexpr named_key named_keys[] = {
    {SDLK_BACKSPACE, key::backspace},
    {SDLK_TAB, key::tab},
    {SDLK_RETURN, key::enter},
    {SDLK_KP_ENTER, key::enter},
    {SDLK_ESCAPE, key::escape},
    {SDLK_HOME, key::home},
    {SDLK_KP_7, key::home},
    {SDLK_UP, key::up},
    {SDLK_KP_8, key::up},
    {SDLK_PAGEUP, key::page_up},
    {SDLK_KP_9, key::page_up},
    {SDLK_LEFT, key::left},
    {SDLK_KP_4, key::left},
    {SDLK_RIGHT, key::right},
    {SDLK_KP_6, key::right},
    {SDLK_END, key::end},
    {SDLK_KP_1, key::end},
    {SDLK_DOWN, key::down},
    {SDLK_KP_2, key::down},
    {SDLK_PAGEDOWN, key::page_down},
    {SDLK_KP_3, key::page_down},
    {SDLK_INSERT, key::insert},
    {SDLK_KP_0, key::insert},
    {SDLK_DELETE, key::del},
    {SDLK_KP_PERIOD, key::del},
    {SDLK_F11, key::f11},
    {SDLK_F12, key::f11 + 1},
};

std::optional<input_event> key_event(int code) {
    if (code == no_key)
        return std::nullopt;
    return input_event{input_event::kind::key, bios::key_word(code)};
}

int character_code(char32_t character) { return cp437_find(character).value_or(no_key); }

char32_t first_character(const char* utf8_text) { return unicode(utf8_text).c_str()[0]; }

// SDL reports the text of a key as an event of its own, right after the key.
char32_t take_typed_character() {
    SDL_Event next;
    // The range also covers key releases and text editing, so text counts only if it is the very
    // next keyboard event; text behind another press belongs to that press.
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 ||
        next.type != SDL_TEXTINPUT)
        return 0;
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return first_character(next.text.text);
}

// On many layouts the right Alt key is AltGr, which shows in its typing another character.
bool alt_held(const SDL_Keysym& pressed, char32_t typed) {
    // AltGr+Q typing @ differs from SDLK_q, so it is no Alt key; a right Alt that types Q lowers
    // to q and is one.
    const bool plain = typed == 0 || static_cast<SDL_Keycode>(std::towlower(typed)) == pressed.sym;
    return (pressed.mod & KMOD_LALT) || ((pressed.mod & KMOD_RALT) && plain);
}

int named_key_code(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_TAB && (pressed.mod & KMOD_SHIFT))
        return key::shift_tab;
    if (pressed.sym >= SDLK_F1 && pressed.sym <= SDLK_F10)
        return key::f1 + (pressed.sym - SDLK_F1);
    for (const named_key& named : named_keys)
        if (named.name == pressed.sym)
            return named.code;
    return no_key;
}

} // namespace

std::optional<input_event> translate_key(const SDL_Keysym& pressed) {
    // Comes first so that the text leaves the queue whichever branch answers; left there, it would
    // come up again as an event of its own.
    const char32_t typed = take_typed_character();
    if (alt_held(pressed, typed))
        return key_event(key::alt(character_code(typed != 0 ? typed : pressed.sym)));
    if ((pressed.mod & KMOD_CTRL) && (pressed.sym == SDLK_c || pressed.sym == SDLK_PAUSE))
        return input_event{input_event::kind::ctrl_break};
    return key_event(typed != 0 ? character_code(typed) : named_key_code(pressed));
}

std::optional<input_event> translate_text(const char* utf8_text) {
    return key_event(character_code(first_character(utf8_text)));
}

} // namespace pc
