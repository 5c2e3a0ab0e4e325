// Turns the window's key events into the PC's, whatever the keyboard layout.
#pragma once

#include "platform/host.h"

#include <SDL.h>

#include <optional>

namespace pc {

// For a key that went down. The text that it typed, if any, is taken out of SDL's queue along with it.
std::optional<input_event> translate_key(const SDL_Keysym& pressed);

// For text that came without a key, as from a dead key or an input method.
std::optional<input_event> translate_text(const char* utf8_text);

} // namespace pc
