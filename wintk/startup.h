// Starting and stopping the toolkit, and memory that reports its own shortage.
#pragma once

#include "platform/bgi.h"

#include <cstddef>

struct ui_init_params {
    bgi::graph_mode mode;
    bool quiet; // standard output goes nowhere, and Ctrl-Break is ignored
    int max_windows;
    int max_items; // over all windows
    bool allocate; // if not, the tables that ui_shutdown kept are used again
};

// Switches to graphics and shows the mouse cursor. It ends the program with a message if there is no memory
// for the tables (exit code 255) or the adapter can't show the mode (exit code 1).
void ui_init(ui_init_params params);

// Goes back to the text screen.
void ui_shutdown(bool free_tables);

// A zero-filled block for dos::free. Null, after an error box, if memory is short or `bytes` is 0.
[[nodiscard]] void* ui_alloc(std::size_t bytes);

// The Ctrl-Break hook of quiet mode.
int ui_ctrl_break_ignore();
