#include "platform/host/launcher.h"

#include "platform/host/signals.h"
#include "platform/host/terminal.h"
#include "platform/host/window.h"
#include "platform/power.h"
#include "platform/process.h"

namespace pc {

void launch(const char* name, int (*program)()) {
    catch_signals();
    const host* window = open_window(name);
    power_on(window ? *window : terminal_host);
    dos::exit(program());
}

} // namespace pc
