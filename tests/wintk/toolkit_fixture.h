// The running toolkit on a scripted PC, and ways to work it and look at it.
#pragma once

#include "platform/memory.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_pc.h"
#include "wintk/event.h"
#include "wintk/startup.h"

#include <gmock/gmock.h>

#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

// Every test also checks that it leaves no memory and no file behind, and the mouse cursor showing.
class toolkit_fixture : public testing::Test {
protected:
    toolkit_fixture();
    ~toolkit_fixture() override;

    // Starts again, on a screen of noise, where any pixel that isn't put back shows.
    static void restart(const ui_init_params& params);

    // Runs the window to the end of the script, and gives its commands and unused keys.
    std::vector<int> events(ui_window& window);

    void point_at(const ui_item& item);
    void click(const ui_item& item);
    // Grabs a window's title bar, and lets go `dx` and `dy` further on.
    void drag(const ui_window& window, int dx, int dy);

    static constexpr ui_init_params roomy = {bgi::graph_mode::rows_350, false, 12, 200, true};

    scratch_folder folder;
    scoped_variable no_tmp{"TMP", nullptr};
    scoped_variable no_temp{"TEMP", nullptr};
    scripted_pc machine;
};

// The colours in an area as hexadecimal digits, a text for each row.
std::vector<std::string> colours_in(const ui_rect& area);

// Compares the screen with an earlier result of screen_pixels, and names the first pixel that differs.
testing::AssertionResult screen_is(const std::vector<std::uint8_t>& expected);

// Where a text stands on the screen.
std::optional<screen_point> place_of(std::string_view text);
