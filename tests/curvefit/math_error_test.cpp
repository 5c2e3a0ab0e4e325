#include "curvefit/checked_math.h"
#include "curvefit/math_error.h"
#include "platform/console.h"
#include "tests/curvefit/fitter_setup.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cmath>

using testing::HasSubstr;

namespace {

TEST(fit_math_error, is_told_in_german_and_waits_for_a_key) {
    const std::string hopeless = "\nFehler kann nicht korrigiert werden !";
    const struct {
        double (*call)();
        std::string message, on_standard_error;
    } cases[] = {
        {[] { return fit_sqrt(-4.0); },
         "DOMAIN Fehler bei Berechnung von sqrt(-4.000000,0.000000) !" + hopeless, "sqrt: DOMAIN error\n"},
        {[] { return fit_cos(1e16); },
         "TLOSS Fehler bei Berechnung von cos(10000000000000000.000000,0.000000) !" + hopeless,
         "cos: TLOSS error\n"},
        {[] {
             return fit_raise_math_error({fit_math_error_kind::partial_loss, "pow", 1.0, 2.0});
         },
         "UNBEKANNTER Fehler bei Berechnung von pow(1.000000,2.000000) !" + hopeless, "pow: PLOSS error\n"},
        {[] { return fit_log(0.0); },
         "SING Fehler bei Berechnung von log(0.000000,0.000000) !\nWert wird auf 0.000000 gesetzt !", ""},
    };
    for (const auto& example : cases) {
        fitter_setup setup(exprfit_config);
        setup.user.type("ab");
        example.call();
        EXPECT_THAT(con::last_screen(), HasSubstr(example.message));
        EXPECT_EQ(setup.user.errors(), example.on_standard_error);
        EXPECT_EQ(con::getch(), 'b');
    }
}

TEST(fit_math_error, singularity_gives_the_argument_and_other_errors_keep_their_result) {
    fitter_setup setup(exprfit_config);
    setup.user.type("ab");
    EXPECT_EQ(fit_raise_math_error({fit_math_error_kind::singularity, "log", 2.5, 0.0, -1.0}), 2.5);
    errno = 0;
    EXPECT_EQ(fit_raise_math_error({fit_math_error_kind::domain, "log", 2.5, 0.0, -1.0}), -1.0);
    EXPECT_EQ(errno, EDOM);
}

TEST(fit_math_error, passes_unnoticed_without_the_hook) {
    const fitter_setup setup(chainfit_config);
    EXPECT_TRUE(std::isnan(fit_sqrt(-1.0)));
    EXPECT_TRUE(std::isinf(fit_exp(1000.0)));
    EXPECT_EQ(con::last_screen() + setup.user.errors(), "");
}

} // namespace
