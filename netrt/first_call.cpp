#include "netrt/first_call.h"

#include "platform/file.h"
#include "platform/format.h"
#include "platform/process.h"

#include <array>
#include <cstddef>

namespace {

std::array<char, 80> nn_note_buffer;

// Scrambles a character at a place of its text, and unscrambles it too.
constexpr char mirrored(char character, std::size_t place) {
    return static_cast<char>(place - static_cast<unsigned char>(character) - 1);
}

template <std::size_t Size>
constexpr std::array<char, Size> scrambled(const char (&text)[Size]) {
    std::array<char, Size> stored{};
    for (std::size_t place = 0; place < Size - 1; ++place)
        stored[place] = mirrored(text[place], place);
    return stored;
}

constexpr auto variable_name = scrambled("LERNWERK_ABOUT");
constexpr auto file_name = scrambled("netrt-about.txt");
constexpr auto first_line = scrambled("Lernwerk's neural network run time");
constexpr auto second_line = scrambled("Written by the Lernwerk Authors.");

} // namespace

void nn_first_call_note() {
    if (!dos::getenv(nn_unscramble(variable_name.data())))
        return;
    const dos::file note = dos::fopen(nn_unscramble(file_name.data()), "wt");
    if (!note)
        return;
    for (const char* line : {first_line.data(), second_line.data()})
        if (!dos::write(note.get(), dos::format("%s\n", nn_unscramble(line))))
            return;
}

const char* nn_unscramble(const char* stored) {
    std::size_t place = 0;
    for (; stored[place] != '\0' && place < nn_note_buffer.size() - 1; ++place)
        nn_note_buffer[place] = mirrored(stored[place], place);
    nn_note_buffer[place] = '\0';
    return nn_note_buffer.data();
}
