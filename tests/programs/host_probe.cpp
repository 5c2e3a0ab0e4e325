// Prints each key and each click, until Esc. Without a display it asks for a line and a key.

#include "platform/bgi.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "platform/format.h"
#include "platform/host/launcher.h"
#include "platform/mouse.h"
#include "platform/process.h"

namespace {

int on_terminal() {
    con::print("name:");
    const std::string name = con::read_line(20);
    con::print("hello " + name + "\n");
    return con::getch();
}

// Looks more than once, as the toolkit does.
void report_click() {
    const pc::mouse_state press = mouse::state();
    if (press.buttons == 0 || mouse::state().buttons == 0)
        return;
    con::print(dos::format("(%d,%d) ", press.x, press.y));
    while (mouse::state().buttons != 0) {
    }
}

int in_window() {
    bgi::outtextxy(100, 100, "ready");
    for (;;) {
        if (bios::key_waiting()) {
            const int word = bios::read_key();
            if (word == key::escape)
                return 0;
            con::print(dos::format("%04X ", word));
        }
        report_click();
    }
}

int probe() {
    dos::atexit([] { dos::print_error("handler ran\n"); });
    return bgi::initgraph(bgi::detectgraph(), bgi::graph_mode::rows_350, "") ? in_window() : on_terminal();
}

} // namespace

int main() { pc::launch("host_probe", probe); }
