#include "curvefit/run_log.h"
#include "curvefit/scaling.h"
#include "curvefit/statistics.h"
#include "platform/console.h"
#include "platform/key.h"
#include "tests/curvefit/fitter_setup.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr const char* log_name = "EVOTRAC5.LOG";

TEST(fit_run_log, replaces_an_old_one_with_header_and_blocks) {
    fitter_setup setup(sinefit_config);
    write_file(log_name, std::string(100000, 'x'));
    setup.user.run([] {
        fit_population population = population_rated({0.5, 1.5});
        fit_scale_fitness_none(population, 0.0, 0.0);
        fit_best_ever.fitness = 2.5;
        fit_write_run_log(population);
        return 0;
    });
    const std::string log = read_file(log_name);
    EXPECT_THAT(log, StartsWith("=====================================================================\n"
                                "EVOLUTION DETAILS \n"
                                "=====================================================================\n"
                                "    # evaluation points: 41\n"
                                "    # items of polynome: 10\n"
                                "            alpha range: [-10.000000,10.000000]\n"
                                "             beta range: [0.000000,2.000000]\n"
                                "            delta range: [-5.000000,5.000000]\n"
                                "      chromosome length: 30\n"
                                "     size of population: 2 individuums\n"
                                "# individuums to create: 80000\n"
                                "\n"
                                "  crossover probability: 0.800000\n"
                                "   mutation probability: 0.040000\n"
                                "       replacement rate: 0\n"
                                "           elitism rate: 10\n"
                                "\n"
                                "           fitness type: fitness is evaluation\n"
                                "       parent selection: \n"
                                "\n"
                                "====================================================================\n"
                                "Generation:     1, Fitness:    2.00000\n"
                                "====================================================================\n"
                                "Formula:\n"
                                "\n"
                                "  -9.92157                              + \n"));
    EXPECT_THAT(log, HasSubstr(" -10.00000 * sin(   0.00000 * x +   -5.00000) + \n"
                               "\n"
                               "Fitness best:    1.50000 (generation),    2.50000 (overall)\n"
                               "       worst:    0.50000\n"
                               "     average:    1.00000\n"
                               "\n"
                               "p( 1) =  -96.63551      f( 1) =   34.50000      d( 1) =  131.13551\n"));
    EXPECT_THAT(log, EndsWith("\np(41) = -496.63551      f(41) =   18.50000      d(41) =  515.13551"));
}

TEST(fit_run_log, ends_with_the_generation_before_escape) {
    fitter_setup setup(sigmafit_config);
    setup.user.skip_polls(36).press(key::escape);
    EXPECT_EQ(run_fitter(setup.user, sigmafit_config), 0);
    const std::string log = read_file(log_name);
    EXPECT_THAT(log, HasSubstr("trigonometric functions: no\n"));
    EXPECT_THAT(log, HasSubstr("operand type: int\n"));
    EXPECT_THAT(log, HasSubstr("Generation:    36,"));
    EXPECT_THAT(log, Not(HasSubstr("Generation:    37,")));
    EXPECT_THAT(log.substr(log.rfind('\n')), StartsWith("\np(15) ="));
}

TEST(fit_run_log, that_does_not_open_ends_the_program_after_the_first_screen) {
    fitter_setup setup(sigmafit_config);
    std::filesystem::create_directory(log_name);
    EXPECT_EQ(run_fitter(setup.user, sigmafit_config), 1);
    EXPECT_THAT(con::last_screen(), HasSubstr("p(15) ="));
    EXPECT_THAT(con::last_screen(), HasSubstr("\n\nError opening file 'EVOTRAC5.LOG'!"));
}

TEST(fit_run_log, that_cannot_be_written_is_reported_however_the_program_ends) {
    const struct {
        int generations_run;
        void (*script)(scripted_pc&);
    } endings[] = {
        {20, [](scripted_pc&) {}},
        {10, [](scripted_pc& user) { user.skip_polls(9).close_window(); }},
        // So little is written here that only closing the file fails.
        {2, [](scripted_pc& user) { user.skip_polls(1).press(key::escape); }},
    };
    for (const auto& ending : endings) {
        fitter_setup setup(sigmafit_config);
        std::filesystem::create_symlink("/dev/full", log_name);
        fit_history = {};
        ending.script(setup.user);
        EXPECT_EQ(run_fitter(setup.user, with_generations(sigmafit_config, 20)), 1);
        EXPECT_EQ(setup.user.errors(), "Error writing file 'EVOTRAC5.LOG'!\n");
        EXPECT_GT(fit_history[ending.generations_run - 1].best, 0.0);
    }
}

} // namespace
