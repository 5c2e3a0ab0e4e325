/*
 * Takes both clocks from the host, and shows the screen before a delay begins.
 */
#include "platform/clock.h"

#include "platform/host.h"
#include "platform/input.h"

namespace dos {

std::int64_t time() { return pc::current_host().calendar_time(); }

std::int64_t clock() {
    // 182 ticks in 10,000 ms make 18.2 a second: an uptime of 5,000 ms gives 5,000 * 182 / 10,000
    // = 91. Multiplying first keeps the fraction of the rate in whole numbers.
    constexpr int ticks_in_ten_seconds = 182;
    input::poll(input::polled::other);
    return pc::current_host().uptime().count() * ticks_in_ten_seconds / 10'000;
}

void delay(int milliseconds) {
    pc::current_host().show();
    pc::current_host().wait(pc::milliseconds(milliseconds));
}

} // namespace dos
