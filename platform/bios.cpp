/*
 * Answers both keyboard calls from the input layer; only the test for a waiting key polls.
 */
#include "platform/bios.h"

#include "platform/input.h"

namespace bios {

bool key_waiting() {
    input::poll(input::polled::keyboard);
    return input::key_waiting();
}

std::uint16_t read_key() { return input::take_key(pc::awaited::key).value_or(0); }

} // namespace bios
