#include "curvefit/formula_text.h"
#include "curvefit/text_screens.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "tests/curvefit/fitter_setup.h"
#include "tests/support/screen_reader.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The summary of a generation whose best member has these genes.
void show_summary(fit_individual best) {
    best.fitness = 3.0;
    fit_best_ever.fitness = 4.0;
    fit_population population = population_of({{.fitness = 2.0}, best});
    fit_show_summary_screen(population);
}

TEST(fit_formula_text, nests_operators_from_the_inside_out) {
    const fitter_setup setup(exprfit_config);
    EXPECT_EQ(fit_format_formula(with_genes({0, 180, 3, 0, 6, 0, 6, 0})), "y=((exp((x+12.352941))))");
    EXPECT_EQ(fit_format_formula(with_genes({1, 0, 2, 0, 4, 0, 5, 255})),
              "y=((1/ln((x*-30.000000)))^30.000000)");
    EXPECT_EQ(utf8(fit_format_formula(with_genes({7, 0, 8, 0, 9, 0, 12, 0}))), "y=-√cos(sin(x))");

    EXPECT_EQ(fit_format_formula(with_genes({10, 255, 13, 0, 11, 255, 99, 0})),
              "y=((x/30.000000)-30.000000)");
    EXPECT_THAT(con::last_screen(), HasSubstr("Wrong Operator Type !"));
}

TEST(fit_formula_text, lists_operators_one_after_the_other) {
    const fitter_setup setup(sigmafit_config);
    const fit_individual individual =
        with_genes({0, 0, 1, 255, 2, 77, 3, 0, 6, 0, 7, 0, 8, 0, 9, 51, 10, 26, 11, 128});
    EXPECT_EQ(utf8(fit_format_formula(individual)),
              "1/x,x+10.000000,x*3.000000,exp(x),√x,ln(x),-x,x^2.000000,x-1.000000,x/5.000000,");
    EXPECT_EQ(fit_format_formula(with_genes({4, 0, 5, 0, 12, 0}, 13)), "sin(x),cos(x),x,");
}

TEST(fit_summary, shows_formula_fitness_and_points) {
    const fitter_setup setup(exprfit_config);
    show_summary(with_genes({expr_code::reciprocal}, expr_code::identity));
    EXPECT_THAT(con::last_screen(), StartsWith(R"(Generation:     1, Fitness:    5.00000
====================================================================
Formula:
y=((((1/x))))

Fitness best:    3.00000 (generation),    4.00000 (overall)
       worst:    2.00000
     average:    2.50000

p( 1) =    1.00000      f( 1) =    0.99700      d( 1) =    0.00300
p( 2) =    0.50000      f( 2) =    0.99000      d( 2) =    0.49000
)"));
    EXPECT_THAT(text_row(18), StartsWith("p( 9) ="));
}

TEST(fit_summary, of_a_chain_has_two_lines_of_words_and_no_best_ever) {
    const fitter_setup setup(chainfit_config);
    show_summary(with_genes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, chain_code::identity));
    EXPECT_THAT(con::last_screen(), HasSubstr(R"(=
Operatoren:
1/x, x + 1, x - 1, x + x, exp(x), sin(x), cos(x), √x, ln(x), -x,
x, x, x, x, x,

Fitness best:    3.00000
       worst:    2.00000
     average:    2.50000

p( 1) =   -1.00000      f( 1) =    0.01799      d( 1) =    1.01799
)"));
}

TEST(fit_summary, scrolls_the_points_of_a_sine_series_below_the_fitness) {
    const fitter_setup setup(sinefit_config);
    show_summary(with_genes({}, 255));
    EXPECT_EQ(text_row(3), "Formula:");
    EXPECT_EQ(text_row(4), "  10.00000" + std::string(30, ' ') + "+");
    EXPECT_EQ(text_row(5), "  10.00000 * x" + std::string(26, ' ') + "+");
    EXPECT_EQ(text_row(13), "  10.00000 * sin(   2.00000 * x +    5.00000) +");
    EXPECT_THAT(text_row(17), StartsWith("     average:"));
    EXPECT_THAT(text_row(18), StartsWith("p(34) ="));
    EXPECT_THAT(text_row(25), StartsWith("p(41) ="));
}

TEST(fit_summary, scrolls_the_points_of_a_power_series_below_the_fitness) {
    const fitter_setup setup(powerfit_config);
    show_summary(with_genes({0, 0, 0, 255, 153}, 128));
    EXPECT_THAT(text_row(4), StartsWith(" -10.00000 * x ^   -5.00000 +   10.00000 * x ^    1.00000 + "));
    EXPECT_THAT(text_row(11), StartsWith("     average:"));
    EXPECT_THAT(text_row(12), StartsWith("p(28) ="));
    EXPECT_THAT(text_row(25), StartsWith("p(41) ="));
}

TEST(fit_details, list_the_parameters_of_the_run) {
    fitter_setup setup(exprfit_config);
    setup.user.type("d").skip_polls(3).type(" ");
    run_fitter(setup.user, with_generations(exprfit_config, 3));
    EXPECT_THAT(con::last_screen(), StartsWith(R"(EVOLUTION DETAILS of generation 3
=====================================================================
    # evaluation points: 9
 # operators of formula: 4
trigonometric functions: yes
          operand range: [-30.000000,30.000000]
           operand type: double
      chromosome length: 8
     size of population: 500 individuums
  # individuums created: 1500 of 1500

  crossover probability: 0.800000
   mutation probability: 0.100000
       replacement rate: 0
           elitism rate: 4

           fitness type: fitness is evaluation
       parent selection: roulette wheel

               log mode: off
             pause mode: off
            autoscaling: on)"));
}

} // namespace
