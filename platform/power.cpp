/*
 * Installs a host, then resets the modules that run on it.
 */
#include "platform/power.h"

#include "platform/bgi.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/memory.h"
#include "platform/process.h"

namespace pc {

void power_on(const host& table) {
    // Must come first: input::reset reads the new host's uptime.
    use_host(table);
    bgi::closegraph();
    display::state().pointer = {};
    con::reset();
    input::reset();
    dos::reset_process();
    dos::set_heap_budget({});
}

} // namespace pc
