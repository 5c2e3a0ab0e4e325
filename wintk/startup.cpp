/*
 * Brings the toolkit up in a fixed order: tables, graphics, handlers, then input. Both refusals
 * come before the switch to graphics, so their messages appear on the text screen.
 */
#include "wintk/startup.h"

#include "platform/console.h"
#include "platform/process.h"
#include "wintk/dos_errors.h"
#include "wintk/keyboard.h"
#include "wintk/message_box.h"
#include "wintk/slots.h"

namespace {

constexpr int exit_no_adapter = 1;
constexpr int exit_no_memory = 255;

[[noreturn]] void refuse_adapter(std::string_view message) {
    con::print(cp437(message));
    if (bgi::detectgraph() == bgi::driver::none)
        dos::report_missing_display();
    dos::exit(exit_no_adapter);
}

void start_graphics(bgi::graph_mode mode) {
    const bgi::driver driver = bgi::detectgraph();
    // This comes first so that an EGA card asked for 480 rows is told that VGA is needed. In other
    // modes EGA passes both tests.
    if (driver != bgi::driver::vga && mode == bgi::graph_mode::rows_480)
        refuse_adapter("Dieses Programm benötigt eine VGA-Karte.\n");
    if (driver != bgi::driver::vga && driver != bgi::driver::ega)
        refuse_adapter("Dieses Programm benötigt eine EGA- oder VGA-Karte.\n");
    bgi::initgraph(driver, mode, "");
}

void start_input() {
    ui_unget_key(ui_no_key);
    ui_mouse_reset();
    // Drops whatever level an earlier run left. Setting the shape then goes to -1 and back to 0
    // without showing the cursor, and the show below makes it 1.
    ui_mouse_level = 0;
    ui_mouse_set_cursor(ui_cursor_arrow);
    ui_mouse_show();
}

} // namespace

void ui_init(ui_init_params params) {
    if (params.allocate)
        ui_tables_allocate(params.max_windows, params.max_items);
    // Also catches a start without `allocate` when no tables were kept.
    if (!ui_tables_exist()) {
        dos::print_error(cp437("\nZu wenig Speicher für grafische Oberfläche!\n\n"));
        dos::exit(exit_no_memory);
    }
    start_graphics(params.mode);
    if (params.quiet) {
        con::reopen_stdout(con::device::nul);
        dos::ctrlbrk(ui_ctrl_break_ignore);
    }
    dos::harderr(ui_critical_error_handler);
    start_input();
}

void ui_shutdown(bool free_tables) {
    ui_mouse_hide();
    bgi::closegraph();
    con::reopen_stdout(con::device::console);
    if (free_tables)
        ui_tables_free();
}

void* ui_alloc(std::size_t bytes) {
    void* memory = dos::alloc(bytes);
    if (!memory)
        ui_error("Zu wenig Speicher.");
    return memory;
}

// By the ctrlbrk convention, a result other than 0 lets the program run on.
int ui_ctrl_break_ignore() { return 1; }
