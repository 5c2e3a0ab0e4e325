/*
 * Runs the probe program as a real process and compares its printed text and exit code with what
 * its input should give. The window tests hold a desktop, wait for "ready", send keys or clicks,
 * and then press Escape, since the list of codes is compared as a whole after the end. The
 * terminal tests feed standard input from memory or through a pseudo-terminal, where the program's
 * changes to the line settings can be watched.
 */
#include "tests/support/desktop.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace {

using testing::EndsWith;

struct window_host : testing::Test {
    desktop screen{"host_probe", 350};

    void SetUp() override { ASSERT_TRUE(screen.shows_label("ready")); }

    std::string output_after_escape() {
        screen.press("Escape");
        EXPECT_EQ(screen.program().exit_code(), 0);
        return screen.program().output();
    }
};

TEST_F(window_host, each_key_arrives_once_with_its_code) {
    for (const char* keys :
         {"a", "A", "alt+i", "Alt_R+b", "alt+numbersign", "Tab", "shift+Tab", "Up", "F2", "Return"})
        screen.press(keys);
    // A key with a character gives that character, as in 0061 for "a"; the others give a code in
    // the high byte, as in 4800 for Up. The probe prints a space after each code, but the one
    // before the newline is not expected here.
    EXPECT_EQ(output_after_escape(), "0061 0041 1700 3000 2B00 0009 0F00 4800 3C00 000D\n");
}

TEST_F(window_host, a_german_keyboard_gives_german_letters) {
    screen.use_keyboard_layout("de");
    for (const char* keys : {"udiaeresis", "ssharp", "z", "alt+z", "alt+odiaeresis", "at"})
        screen.press(keys);
    // The at sign takes AltGr on this layout and must still arrive as a plain 0040, not as an Alt
    // code.
    EXPECT_EQ(output_after_escape(), "0081 00E1 007A 2C00 2700 0040\n");
}

TEST_F(window_host, instant_clicks_are_neither_lost_nor_moved_while_the_program_is_stopped) {
    // The clicks are all over before the program runs again, so each needs its own place kept with
    // it. The probe looks at the keyboard before the mouse, so Escape must not overtake the clicks
    // either.
    screen.program().send_signal(SIGSTOP);
    screen.click(0, 0, 2);
    screen.click(639, 349);
    screen.click(321, 123, 3);
    screen.program().send_signal(SIGCONT);
    EXPECT_EQ(output_after_escape(), "(0,0) (0,0) (639,349) (321,123) (321,123) (321,123)\n");
}

TEST_F(window_host, picture_and_mouse_follow_the_size_of_the_window) {
    screen.resize_window(1590, 1050);
    // The program redraws some time after the resize, so the test waits until the label is back at
    // its own coordinates.
    ASSERT_TRUE(eventually([&] { return find_text(screen.picture(), "ready") == screen_point{100, 100}; }));
    screen.click(600, 17);
    EXPECT_EQ(output_after_escape(), "(600,17)\n");
}

TEST(window_host_end, is_orderly_whatever_asks_for_it) {
    // The codes of the signals are 128 plus their number, 128 + 15 = 143 for SIGTERM. A process
    // killed outright would give -15 instead.
    const std::pair<void (*)(desktop&), int> ways[] = {
        {[](desktop& screen) { screen.close_window(); }, 0},
        {[](desktop& screen) { screen.press("ctrl+c"); }, 130},
        {[](desktop& screen) { screen.program().send_signal(SIGINT); }, 130},
        {[](desktop& screen) { screen.program().send_signal(SIGTERM); }, 143},
    };
    for (const auto& [end, exit_code] : ways) {
        desktop screen("host_probe", 350);
        ASSERT_TRUE(screen.shows_label("ready"));
        end(screen);
        EXPECT_EQ(screen.program().exit_code(), exit_code);
        EXPECT_EQ(screen.program().errors(), "handler ran\n");
    }
}

TEST(terminal_host, reads_standard_input_and_prints_each_screen_once) {
    // The first "name:" is the screen while the line is awaited, the rest is the screen at the
    // wait for a key. "\r\n" counts as one line end, or the key would not be "k".
    const std::tuple<std::string, std::string, int> cases[] = {
        {"Jürgen\r\nk", "name:\nname:Jürgen\nhello Jürgen\n", 'k'},
        {"", "name:\nname:\nhello\n", 0},
    };
    for (const auto& [input, output, exit_code] : cases) {
        child_process probe({program_path("host_probe")}, {.input = input});
        EXPECT_EQ(probe.exit_code(), exit_code);
        EXPECT_EQ(probe.output(), output);
        EXPECT_EQ(probe.errors(), "handler ran\n");
    }
}

TEST(terminal_host, a_lost_screen_is_a_failure) {
    // Writes to /dev/full fail for want of space. The shell passes on the status of the program,
    // which it gets as $0.
    child_process probe({"sh", "-c", "\"$0\" >/dev/full", program_path("host_probe")});
    EXPECT_EQ(probe.exit_code(), 1);
}

struct real_terminal : testing::Test {
    int keyboard = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    std::optional<child_process> probe;

    ~real_terminal() override { ::close(keyboard); }

    void SetUp() override {
        ASSERT_TRUE(::grantpt(keyboard) == 0 && ::unlockpt(keyboard) == 0);
        probe.emplace(std::vector{program_path("host_probe")},
                      child_setup{.input_path = ::ptsname(keyboard)});
        type("me\n");
        // Line editing goes off when the program waits for its single key. Keys typed earlier
        // would miss the state these tests are about.
        ASSERT_TRUE(eventually([this] { return !edits_lines(); }));
        EXPECT_THAT(probe->output(), EndsWith("hello me\n"));
    }

    void type(std::string_view keys) const { ASSERT_GT(::write(keyboard, keys.data(), keys.size()), 0); }

    bool edits_lines() const {
        termios settings = {};
        ::tcgetattr(keyboard, &settings);
        // If the settings can't be read they stay zero, which counts as not editing.
        return (settings.c_lflag & ICANON) && (settings.c_lflag & ECHO);
    }
};

TEST_F(real_terminal, one_key_ends_the_wait_and_the_settings_come_back) {
    type("k");
    EXPECT_EQ(probe->exit_code(), 'k');
    EXPECT_TRUE(edits_lines());
}

TEST_F(real_terminal, a_cursor_key_is_not_taken_for_escape) {
    type("\x1B[A");
    // The exit code is what getch returned; a lone Escape would have given 27.
    EXPECT_EQ(probe->exit_code(), 0);
}

TEST_F(real_terminal, the_settings_come_back_after_a_signal) {
    probe->send_signal(SIGTERM);
    EXPECT_EQ(probe->exit_code(), 143);
    EXPECT_TRUE(edits_lines());
}

} // namespace
