#include "curvefit/point_file.h"
#include "curvefit/target.h"
#include "platform/console.h"
#include "tests/curvefit/fitter_setup.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The first three of sinefit's targets, which are 34.5, 31.7 and 26.5 unless the file says otherwise.
std::vector<double> targets_from(const std::string& contents) {
    const fitter_setup setup(sinefit_config);
    write_file("points", contents);
    fit_read_point_file("points");
    return {fit_target_values.begin(), fit_target_values.begin() + 3};
}

TEST(fit_point_file, takes_the_number_after_the_label) {
    const std::pair<std::string, double> cases[] = {
        {"p1 3.5", 3.5},         {" \tp1\t-2e2\r", -200.0},
        {"7 +.5 and more", 0.5}, {std::string(40, 'a') + " 3.", 3.0},
        {"p1 2,5", 2.0},         {"p1 4e", 4.0},
        {"p1 0x10", 0.0},        {"p1 1e-999", 0.0},
    };
    for (const auto& [line, number] : cases)
        EXPECT_EQ(targets_from("title\nheading\n" + line + "\n")[0], number) << line;
}

TEST(fit_point_file, line_without_a_number_keeps_the_built_in_value) {
    for (const std::string line : {"", "\r", "3.5", "p1 word", "p1 -", "p1 .", "p1 nan", "p1 inf",
                                   "p1 -infinity", "p1 1e999", "p1 -1e999"})
        EXPECT_THAT(targets_from("title\nheading\np 1\n" + line + "\np 3\n"), ElementsAre(1, 31.7, 3))
            << line;
}

TEST(fit_point_file, last_line_stands_for_the_missing_ones) {
    EXPECT_THAT(targets_from(""), ElementsAre(34.5, 31.7, 26.5));
    EXPECT_THAT(targets_from("title 9\n"), Each(9));
    EXPECT_THAT(targets_from("title\nheading\np 1\n\n"), ElementsAre(1, 31.7, 26.5));
    EXPECT_THAT(targets_from("title\nheading\np 1\np 2"), ElementsAre(1, 2, 2));
    EXPECT_EQ(fit_target_values.back(), 2);
}

TEST(fit_point_file, long_line_counts_as_several) {
    const std::string rest = "a 1\nb 2\nc 3\nd 4\n";
    EXPECT_THAT(targets_from(std::string(78, '-') + "\n" + rest), ElementsAre(2, 3, 4));
    EXPECT_THAT(targets_from(std::string(78, '-') + "\r\n" + rest), ElementsAre(1, 2, 3));
}

TEST(fit_point_file, typed_name_may_hold_blanks_and_umlauts) {
    fitter_setup setup(sinefit_config);
    write_file("Höhe 1.xyd", "title\nheading\np 8\n");
    setup.user.type("Höhe 1.xyd\r").skip_polls(1).type(" ");
    EXPECT_EQ(run_fitter(setup.user, with_generations(sinefit_config, 1)), 0);
    EXPECT_EQ(fit_target_values[40], 8.0);
}

TEST(fit_point_file, that_does_not_open_ends_the_program) {
    for (const std::string name : {"nöne.xyd", "folder", ""}) {
        fitter_setup setup(sinefit_config);
        std::filesystem::create_directory("folder");
        setup.user.type(name + "\r");
        EXPECT_EQ(run_fitter(setup.user, sinefit_config), 1);
        EXPECT_THAT(con::last_screen(), HasSubstr("Enter name of chart:" + name + "\n"));
        EXPECT_THAT(con::last_screen(), HasSubstr("\n\nError opening file '" + name + "'!"));
        EXPECT_THAT(setup.folder.names(), ElementsAre("folder"));
    }
}

} // namespace
