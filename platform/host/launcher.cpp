#include "platform/host/launcher.h"

#include "platform/host/signals.h"
#include "platform/host/terminal.h"
#include "platform/host/window.h"
#include "platform/power.h"
#include "platform/process.h"

#include <fcntl.h>
#include <unistd.h>

namespace pc {
namespace {

// The next file to be opened would get the number of a closed standard stream, and all that is meant for
// the stream. The stand-in is empty and can't be written to, so the stream still acts as a closed one.
void occupy_closed_streams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(stream, F_GETFD) < 0)
            ::open("/dev/null", O_RDONLY);
}

} // namespace

void launch(const char* name, int (*program)()) {
    occupy_closed_streams();
    catch_signals();
    const host* window = open_window(name);
    power_on(window ? *window : terminal_host);
    dos::exit(program());
}

} // namespace pc
