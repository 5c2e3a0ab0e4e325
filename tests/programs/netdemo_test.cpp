/*
 * Drives the network demo through its window and judges it by the text and pixels it shows. Each
 * test starts the program in a scratch folder holding its two sample files, sends input, and then
 * waits for a label, a picture or the exit code. The inputs are read back from the screen as two
 * digits, after a trip through the about box has made sure that earlier input is done.
 */
#include "tests/support/desktop.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

namespace {

constexpr int graphics_height = 350;

struct folder_with_samples : scratch_folder {
    folder_with_samples() {
        add_sample("ke.net");
        add_sample("net.lrn");
    }
};

struct netdemo_program : testing::Test {
    // Declared before the desktop, because the program starts in the folder that is current at
    // that moment. In reverse order, the program is gone before its folder is removed.
    folder_with_samples folder;
    desktop screen{"netdemo", graphics_height};

    void SetUp() override { ASSERT_TRUE(screen.shows_label("Gatterprobe")); }

    // The two inputs, as in "01".
    std::string inputs() const {
        // Both digits come from one picture, so they can't stem from different moments. An input
        // that shows neither number adds nothing, and the result is shorter than two.
        const display::frame picture = screen.picture();
        std::string digits;
        for (const int x : {135, 335})
            for (const std::string digit : {"0", "1"})
                if (find_text(cut(picture, {x, 84}, 64, 8), digit + ".000000"))
                    digits += digit;
        return digits;
    }

    // The about box opens after all earlier input is dealt with, so what shows when it has gone is final.
    std::string settled_inputs() {
        screen.press("alt+i");
        EXPECT_TRUE(screen.shows_label("Lernwerk"));
        screen.press("Return");
        EXPECT_TRUE(screen.shows_label("Input 1:"));
        return inputs();
    }

    // Waits for the window to look as it did, with the pointer out of the way.
    bool comes_back_to(const display::frame& earlier) {
        // This corner lies outside the 620 by 330 pixels that are compared.
        screen.move_to(639, 349);
        return eventually([&] { return cut(screen.picture(), {0, 0}, 620, 330) == earlier; });
    }
};

TEST_F(netdemo_program, every_instant_click_moves_one_pattern_and_wraps) {
    // The expected values fit four patterns numbered 0 to 3 in binary, starting at 0. One click
    // forward gives 1; nine more give 10, which wraps to 2, or "10"; three back from there wrap to
    // 3, or "11".
    screen.click(290, 120);
    EXPECT_EQ(settled_inputs(), "01");
    screen.click(290, 120, 9);
    EXPECT_EQ(settled_inputs(), "10");
    screen.click(190, 120, 3);
    EXPECT_EQ(settled_inputs(), "11");
}

TEST_F(netdemo_program, tab_and_enter_do_the_same_and_alt_b_ends_it) {
    for (const char* keys : {"Tab", "Return"})
        screen.press(keys);
    EXPECT_EQ(settled_inputs(), "11");
    // From pattern 3, two steps forward make 5, which wraps to 1, or "01". The Escape must change
    // nothing.
    for (const char* keys : {"Tab", "Return", "Return", "Escape"})
        screen.press(keys);
    EXPECT_EQ(settled_inputs(), "01");
    screen.press("alt+b");
    EXPECT_EQ(screen.program().exit_code(), 0);
    EXPECT_EQ(screen.program().errors(), "");
}

TEST_F(netdemo_program, the_about_box_can_be_dragged_and_leaves_no_trace) {
    // Once the pointer's white shows in the far corner, it is nowhere else.
    screen.move_to(625, 332);
    ASSERT_TRUE(eventually([&] { return screen.picture().at(626, 335) != 0; }));
    const display::frame before = cut(screen.picture(), {0, 0}, 620, 330);

    screen.click(440, 28);
    ASSERT_TRUE(screen.shows_label("Lernwerk"));
    screen.move_to(60, 40);
    screen.button_down();
    // The dotted outline on the box's black edge says that the drag has begun.
    ASSERT_TRUE(eventually([&] {
        const display::frame picture = screen.picture();
        return picture.at(200, 30) != picture.at(201, 30);
    }));
    // The pointer goes from (60,40) to (220,45), so the box moves by 160 and 5.
    screen.move_to(220, 45);
    screen.button_up();
    EXPECT_TRUE(eventually([&] {
        return find_text(screen.picture(), "Copyright") == screen_point{190, 90};
    }));

    // In the main window this spot steps the inputs forward. An unchanged picture shows that the
    // click closed the box and did not reach what lies below.
    screen.click(290, 120);
    EXPECT_TRUE(comes_back_to(before));
}

TEST(netdemo_start, a_missing_or_damaged_file_shows_its_box_and_ends_with_1) {
    for (const bool missing : {true, false}) {
        const folder_with_samples folder;
        // The relative names work because the folder has just made itself the current one.
        if (missing)
            std::filesystem::remove("ke.net");
        else
            write_file("net.lrn", "muster vier");
        desktop screen("netdemo", graphics_height);
        EXPECT_TRUE(screen.shows_label(missing ? "konnte nicht geladen werden" : "der Lernmusterdatei"));
        screen.press("Return");
        EXPECT_EQ(screen.program().exit_code(), 1);
    }
}

TEST(netdemo_start, without_a_display_it_asks_for_an_adapter) {
    const folder_with_samples folder;
    child_process program({program_path("netdemo")});
    EXPECT_EQ(program.exit_code(), 1);
    EXPECT_EQ(program.output(), "Dieses Programm benötigt eine EGA- oder VGA-Karte.\n");
    EXPECT_EQ(program.errors(), "This program needs graphics, but found no display.\n");
}

} // namespace
