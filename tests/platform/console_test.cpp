/*
 * Prints, types and polls through the console on a scripted PC, then compares the text left on its
 * screen or the keys handed back. Screen positions count from 1, and a text window, the cursor and
 * the target of standard output stay in force between calls, so each expectation depends on the
 * calls before it.
 */
#include "platform/bgi.h"
#include "platform/console.h"
#include "platform/key.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_pc.h"

#include <gtest/gtest.h>

namespace {

TEST(console, wraps_scrolls_and_rings_silently) {
    const scripted_pc machine;
    // "over" wraps to row 3, and 23 line feeds from there need a 26th row, so the screen scrolls
    // once and loses "lost". The tab goes on to column 9.
    con::print("lost\n\a" + std::string(80, '=') + "over" + std::string(23, '\n') + "a\tb");
    EXPECT_EQ(text_row(1), std::string(80, '='));
    EXPECT_EQ(text_row(2), "over");
    EXPECT_EQ(text_row(25), "a       b");
}

TEST(console, a_text_window_scrolls_alone) {
    const scripted_pc machine;
    con::print("above\n#....#\n#....#\nbelow");
    con::window(2, 2, 5, 3);
    // This window exceeds the screen and must be ignored; the 4 by 2 one stays in force.
    con::window(0, 0, 81, 26);
    // A line feed alone keeps the column, so 'y' lands below and to the right of 'x'.
    con::cputs("one\r\ntwo\r\nx\ny");
    EXPECT_EQ(con::last_screen(), "above\n#x   #\n# y  #\nbelow\n");

    con::gotoxy(2, 2);
    // Column 5 is outside the window, so the cursor stays at 2, 2 and clreol erases only the 'y'.
    con::gotoxy(5, 1);
    con::clreol();
    EXPECT_EQ(con::last_screen(), "above\n#x   #\n#    #\nbelow\n");
    con::clrscr();
    EXPECT_EQ(text_row(2), "#    #");
}

TEST(console, standard_output_can_go_nowhere) {
    const scripted_pc machine;
    con::reopen_stdout(con::device::nul);
    con::print("quiet");
    // putch writes to the screen directly, so it appears even while standard output is discarded.
    con::putch('>');
    con::reopen_stdout(con::device::console);
    con::print("loud");
    EXPECT_EQ(text_row(1), ">loud");
}

TEST(console, the_last_screen_that_held_anything_outlives_clearing) {
    const scripted_pc machine;
    EXPECT_EQ(con::last_screen(), "");
    con::print(cp437("\n√x für   \n\n"));
    // The now blank screen must not replace the remembered one, which is kept without trailing
    // blanks and empty rows.
    con::clrscr();
    bgi::closegraph();
    EXPECT_EQ(con::last_screen(), "\n√x für\n");
}

TEST(console, a_line_is_echoed_edited_and_limited) {
    scripted_pc machine;
    con::print(std::string(78, '-'));
    // The first backspace has nothing to delete and the arrow is ignored. 'c' wraps to the next
    // row, so deleting it and 'b' goes back over the row's edge. With 'a', 'ü', a blank and 'd'
    // the limit of 4 is reached and 'e' is dropped.
    machine.type("\babc\b\b").press(key::left).type("ü de\n");
    EXPECT_EQ(con::read_line(4), cp437("aü d"));
    EXPECT_EQ(con::last_screen(), std::string(78, '-') + "aü\n d\n");
}

TEST(console, the_end_of_input_is_an_empty_line_and_no_key) {
    const scripted_pc machine({.graphics = pc::adapter::none});
    EXPECT_EQ(con::read_line(10), "");
    EXPECT_EQ(con::getch(), 0);
}

TEST(console, the_key_poll_keeps_its_pace_only_with_a_display) {
    for (const auto& [graphics, time] :
         {std::pair(pc::adapter::vga, 1000), std::pair(pc::adapter::none, 0)}) {
        scripted_pc machine({.graphics = graphics});
        machine.skip_polls(24).type("a").press(key::up);
        for (int poll = 1; poll <= 24; ++poll)
            ASSERT_FALSE(con::kbhit());
        // The plus turns 'a' into an int, so that both list elements have one type. The arrow key
        // reads as 0.
        for (const int character : {+'a', 0}) {
            ASSERT_TRUE(con::kbhit());
            EXPECT_EQ(con::getch(), character);
        }
        EXPECT_EQ(machine.uptime().count(), time);
    }
}

} // namespace
