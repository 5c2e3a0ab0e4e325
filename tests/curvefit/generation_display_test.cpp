/*
 * Plays keys to the generation display and checks which screen each generation ends up on, then
 * how a run ends from a chart or from text. The screens are recognised from the monitor itself and
 * written as a string with one letter for each generation, so a whole sequence can be compared at
 * once. Some tests call the display directly with a made-up population; others run the whole
 * fitter with a scripted user, as waiting and leaving belong to the program.
 */
#include "curvefit/generation_display.h"
#include "curvefit/statistics.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/key.h"
#include "tests/curvefit/fitter_setup.h"
#include "tests/support/screen_reader.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The key that stands for what is on the monitor, or a blank for an empty text screen.
char screen_letter() {
    // The text screens are told apart by their first row; only in a graphics mode are pixels
    // counted.
    if (display::state().shown == display::mode::text)
        return text_row(1).starts_with("Generation:") ? 'T'
               : text_row(1).starts_with("EVOLUTION") ? 'D'
                                                      : ' ';
    // Only the history chart has a grid line in this column.
    constexpr int column = 609 / 2;
    // A grid line fills much of the column with yellow, while other drawing leaves at most a few
    // such dots there.
    return grid_dots_in(column) > 100 ? 'F' : 'G';
}

// Types all the keys at once, and tells the screen of each generation from the first.
std::string screens_after(const fit_config& config, std::string_view keys, int generations) {
    fitter_setup setup(config);
    fit_active.keeps_log = false;
    fit_population population = population_rated({1.0, 2.0});
    setup.user.type(keys);
    std::string screens;
    // The population's own generation number is the counter. Each generation is recorded before it
    // is shown, because the history chart draws from the record.
    for (; population.generation <= generations; ++population.generation) {
        fit_record_history(population);
        fit_show_generation(population);
        screens += screen_letter();
    }
    return screens;
}

TEST(fit_keys, choose_a_screen_in_either_case_one_key_a_generation) {
    EXPECT_EQ(screens_after(exprfit_config, "", 2), "TT");
    // Eight keys serve eight generations, one each. The last two find no key and stay on the
    // screen chosen last.
    EXPECT_EQ(screens_after(exprfit_config, "gGdfTFtD", 10), "GGDFTFTDDD");
}

TEST(fit_keys, that_name_no_screen_step_to_the_next) {
    // Starting from text, each key goes one step round the circle of G, D, F and T. The sixth
    // generation has no key and stays.
    EXPECT_EQ(screens_after(sigmafit_config, "x ä\r1", 6), "GDFTGG");
}

TEST(fit_keys, only_switch_between_two_screens_in_chainfit) {
    // Here even t leaves the text screen for the chart: the letters don't matter, each key just
    // changes over.
    EXPECT_EQ(screens_after(chainfit_config, "tgd", 4), "GTGG");
}

TEST(fit_keys, history_of_one_generation_is_an_empty_screen) {
    // A curve needs two generations, so the first leaves the screen empty and the chart appears
    // with the second.
    EXPECT_EQ(screens_after(exprfit_config, "f", 2), " F");
}

TEST(fit_keys, escape_leaves_a_chart_for_text_mode_and_ends_the_program) {
    for (const fit_config* config : {&exprfit_config, &chainfit_config}) {
        fitter_setup setup(*config);
        setup.user.skip_polls(2).type("g").press(key::escape);
        EXPECT_EQ(run_fitter(setup.user, *config), 0);
        EXPECT_EQ(display::state().shown, display::mode::text);
        EXPECT_THAT(con::last_screen(), HasSubstr("Generation:     3,"));
    }
}

TEST(fit_ending, on_a_chart_leaves_the_summary_of_the_last_generation_shown) {
    // Pausing lets the run reach its limit of 20 generations; the other three break it off at
    // generation 12.
    const std::pair<void (*)(scripted_pc&), int> endings[] = {
        {[](scripted_pc& user) { user.pause(5000); }, 20},
        {[](scripted_pc& user) { user.press(key::escape); }, 12},
        {[](scripted_pc& user) { user.close_window(); }, 12},
        {[](scripted_pc& user) { user.ctrl_break(); }, 12},
    };
    for (const fit_config* config : {&sigmafit_config, &chainfit_config})
        for (const auto& [end, generation] : endings) {
            const auto last_screen_after = [config, ending = end](std::string_view keys) {
                fitter_setup setup(*config);
                // The keys arrive after 11 polls and the ending one poll later, so the run ends
                // while the chosen screen is up.
                ending(setup.user.skip_polls(11).type(keys).skip_polls(1));
                run_fitter(setup.user, with_generations(*config, 20));
                return con::last_screen();
            };
            const std::string after_chart = last_screen_after("f");
            EXPECT_THAT(after_chart, StartsWith(dos::format("Generation: %5d,", generation)));
            // The history chart repairs nothing, so the run is the same as without it.
            if (config == &sigmafit_config) {
                // Chainfit is left out because t would switch it to its chart too, so it has no
                // plain text run to compare with.
                EXPECT_EQ(after_chart, last_screen_after("t"));
            }
        }
}

TEST(fit_ending, keeps_the_chart_while_it_waits_but_without_a_display_shows_the_summary) {
    for (const pc::adapter graphics : {pc::adapter::vga, pc::adapter::none}) {
        // Made without a fitter_setup, which always configures the same PC and opens graphics
        // itself.
        scripted_pc user({.graphics = graphics});
        char awaiting = '?';
        // The screen is noted after the last of the three generations, while the program waits for
        // a key. Only then does the blank let it end.
        user.type("g").skip_polls(5).then([&awaiting] { awaiting = screen_letter(); }).type(" ");
        EXPECT_EQ(run_fitter(user, with_generations(exprfit_config, 3)), 0);
        EXPECT_EQ(awaiting, graphics == pc::adapter::vga ? 'G' : 'T');
        EXPECT_THAT(con::last_screen(), StartsWith("Generation:     3,"));
    }
}

TEST(fit_keys, pause_mode_swallows_a_key_after_each_generation) {
    fit_config pausing = exprfit_config;
    pausing.pause_mode = true;
    // The first generation takes d for its screen and swallows g, the second takes t and swallows
    // the other g.
    EXPECT_EQ(screens_after(pausing, "dgtg", 2), "DT");
}

TEST(fit_keys, last_screen_waits_for_one_where_the_fitter_says_so) {
    for (const fit_config* config : {&exprfit_config, &sigmafit_config}) {
        fitter_setup setup(*config);
        setup.user.pause(5000).type(" ");
        run_fitter(setup.user, with_generations(*config, 2));
        // The key comes only after 5000 ms. Exprfit waits for it, so its clock must have passed
        // that mark, while sigmafit ends before.
        EXPECT_EQ(setup.user.uptime().count() >= 5000, config == &exprfit_config);
    }
}

TEST(fit_screens, unknown_mode_is_reported) {
    const fitter_setup setup(exprfit_config);
    fit_population population = population_rated({1.0, 2.0});
    // The four screens are numbered from 0, so 4 is the first number without one. No key is typed
    // that could change it before it is shown.
    fit_screen_mode = static_cast<fit_screen>(4);
    fit_show_generation(population);
    EXPECT_THAT(con::last_screen(), HasSubstr("Unknown screenmode !"));
}

} // namespace
