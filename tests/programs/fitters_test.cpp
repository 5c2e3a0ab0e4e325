// The five curve fitters as real processes, without a display and in a window.
#include "tests/support/child_process.h"
#include "tests/support/desktop.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

// A relative name, so each test finds the log of its own scratch folder.
constexpr const char* log_name = "EVOTRAC5.LOG";

// What a fitter must print at its end, whether it writes a log, and what has to be typed into it.
// The last two texts prove that the final generation was printed to its last point.
struct fitter {
    const char* name;
    const char* last_heading;
    // Begins with a line feed, so it matches only at the start of a line.
    const char* last_point;
    bool keeps_log;
    const char* input = "";
};

constexpr fitter exprfit = {"exprfit", "Generation:   160,", "\np( 9) =", false};
// The only one that asks for the name of its point file, so the name is supplied on standard
// input.
constexpr fitter sinefit = {"sinefit", "Generation:   800,", "\np(41) =", true, "waves.xyd\n"};
constexpr fitter powerfit = {"powerfit", "Generation:   800,", "\np(41) =", true};
constexpr fitter sigmafit = {"sigmafit", "Generation:   800,", "\np(15) =", true};
constexpr fitter chainfit = {"chainfit", "Generation:   800,", "\np(15) =", false};

// GoogleTest finds this by its name and argument and uses it to print the parameter. The suite
// below also takes its test names from it, so a name may hold only letters, digits and
// underscores.
void PrintTo(const fitter& program, std::ostream* out) { *out << program.name; }

int occurrences(std::string_view part, std::string_view text) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Checks that the log has its header and only whole blocks, and tells how many.
int complete_log_blocks(const fitter& program) {
    const std::string log = read_file(log_name);
    const int blocks = occurrences("\nGeneration:", log);
    EXPECT_THAT(log, StartsWith(std::string(69, '=') + "\nEVOLUTION DETAILS \n"));
    // The last point comes once in each block, so a block that was broken off makes the two counts
    // differ.
    EXPECT_EQ(occurrences(program.last_point, log), blocks);
    // The log ends without a line feed, so this is its last line. It must match as a whole, down
    // to the fifth decimal, which catches a log cut off in mid-line.
    EXPECT_THAT(log.substr(log.rfind('\n') + 1), MatchesRegex(R"(p.* d\(..\) = +[0-9]+\.[0-9]{5})"));
    return blocks;
}

bool shows_colour(const desktop& screen, display::rgb colour) {
    // The program draws in its own time, so the picture is fetched again until the colour appears
    // or the wait is given up.
    return eventually([&] { return std::ranges::count(screen.picture().pixels, colour) > 0; });
}

// Graphics cannot be waited for by their text, so the tests recognise those screens by one of
// these colours.
constexpr display::rgb yellow = 0xFFFF55;
constexpr display::rgb white = 0xFFFFFF;

class fitter_without_display : public testing::TestWithParam<fitter> {};

TEST_P(fitter_without_display, runs_to_its_last_generation) {
    const fitter& program = GetParam();
    const scratch_folder folder;
    folder.add_sample("kn13146.xyd");
    folder.add_sample("waves.xyd");
    // Runs in the scratch folder, where both samples lie ready whichever one the program opens.
    child_process run({program_path(program.name)}, {.input = program.input});

    EXPECT_EQ(run.exit_code(), 0);
    EXPECT_EQ(run.errors(), "");
    EXPECT_THAT(run.output(), HasSubstr(program.last_point));
    EXPECT_THAT(run.output(), HasSubstr(program.last_heading));
    if (program.keeps_log)
        EXPECT_EQ(complete_log_blocks(program), 800);
    else
        EXPECT_FALSE(std::filesystem::exists(log_name));
}

INSTANTIATE_TEST_SUITE_P(, fitter_without_display,
                         testing::Values(exprfit, sinefit, powerfit, sigmafit, chainfit),
                         testing::PrintToStringParamName());

TEST(fitter_program, fails_without_its_point_file) {
    const scratch_folder folder;
    child_process run({program_path("powerfit")});
    EXPECT_EQ(run.exit_code(), 1);
    EXPECT_THAT(run.output(), HasSubstr("Error opening file 'kn13146.xyd'!"));
}

TEST(fitter_program, keeps_the_last_screen_out_of_the_log_when_standard_output_is_closed) {
    const scratch_folder folder;
    folder.add_sample("kn13146.xyd");
    // The shell closes descriptor 1 and then starts the program passed as $0. The next file opened
    // may be given that free number, so text meant for standard output could end up in the log.
    child_process run({"sh", "-c", "\"$0\" >&-", program_path("powerfit")});
    EXPECT_EQ(run.exit_code(), 1);
    EXPECT_EQ(complete_log_blocks(powerfit), 800);
}

TEST(fitter_in_window, switches_screens_and_leaves_a_complete_log_on_escape) {
    const scratch_folder folder;
    folder.add_sample("waves.xyd");
    desktop screen("sinefit", 480);
    // Each key waits for the screen before it; a key sent too early would reach a different
    // screen.
    ASSERT_TRUE(screen.shows_text("Enter name of chart:"));
    screen.type("waves.xyd");
    screen.press("Return");
    ASSERT_TRUE(screen.shows_text("Fitness best:"));
    screen.press("g");
    ASSERT_TRUE(shows_colour(screen, white));
    screen.press("d");
    ASSERT_TRUE(screen.shows_text("EVOLUTION DETAILS"));
    screen.press("f");
    ASSERT_TRUE(shows_colour(screen, yellow));
    screen.press("space");
    ASSERT_TRUE(screen.shows_text("Fitness best:"));
    screen.press("Escape");
    EXPECT_EQ(screen.program().exit_code(), 0);
    // How far the run gets before Escape depends on its speed, so only a lower limit can be
    // checked.
    EXPECT_GE(complete_log_blocks(sinefit), 5);
}

TEST(fitter_in_window, leaves_a_complete_log_when_the_window_is_closed) {
    const scratch_folder folder;
    folder.add_sample("kn13146.xyd");
    desktop screen("powerfit", 480);
    // Waits for the first results, so that at least one block is due in the log when the window
    // closes.
    ASSERT_TRUE(screen.shows_text("Fitness best:"));
    screen.close_window();
    EXPECT_EQ(screen.program().exit_code(), 0);
    EXPECT_GE(complete_log_blocks(powerfit), 1);
}

TEST(fitter_in_window, chainfit_switches_with_any_key) {
    const scratch_folder folder;
    // Needs no sample in the folder. The same key leads to the picture and back, and only Escape
    // ends the program.
    desktop screen("chainfit", 480);
    ASSERT_TRUE(screen.shows_text("Operatoren:"));
    screen.press("x");
    ASSERT_TRUE(shows_colour(screen, yellow));
    screen.press("x");
    ASSERT_TRUE(screen.shows_text("Operatoren:"));
    screen.press("Escape");
    EXPECT_EQ(screen.program().exit_code(), 0);
}

} // namespace
