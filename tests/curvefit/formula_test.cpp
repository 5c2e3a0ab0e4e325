/*
 * Checks single operators at the edges of their range, then whole formulas, including the repair
 * of genes that can't be applied. An operator is named by its position in the configuration's
 * list, and reports whether it was valid while changing y in place. When a formula meets an
 * invalid operator it writes a replacement into the individual's genes, so these tests compare the
 * genes afterwards too. The two series are held against a plain calculation that must agree to the
 * last bit.
 */
#include "curvefit/formula.h"
#include "curvefit/gene_operators.h"
#include "curvefit/genes.h"
#include "curvefit/operators.h"
#include "platform/console.h"
#include "tests/curvefit/fitter_setup.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

using testing::HasSubstr;

namespace {

// One application of an operator to y, with the value expected in y afterwards.
struct operator_case {
    fit_operator operation;
    double y, operand;
    std::optional<double> result; // none: invalid
};

void expect_results(const fit_config& config, const std::vector<operator_case>& cases) {
    const fitter_setup setup(config);
    for (const operator_case& example : cases) {
        SCOPED_TRACE(testing::Message() << "operator " << example.operation << " at " << example.y);
        // Finds the code for the operation. One that the configuration doesn't list would give the
        // code just past the end, which counts as unknown.
        const auto entry =
            std::ranges::find(config.operators, example.operation, &fit_operator_entry::operation);
        double y = example.y;
        const fit_validity validity =
            fit_apply_operator(y, entry - config.operators.begin(), example.operand);
        EXPECT_EQ(validity == fit_validity::valid, example.result.has_value());
        // An invalid operator must leave y as it was. The comparison is exact, so even the limits
        // have to match to the bit.
        EXPECT_EQ(y, example.result.value_or(example.y));
    }
    // An unknown code is reported on the screen but counts as valid, so an empty screen confirms
    // that each case reached a real operator.
    EXPECT_EQ(con::last_screen() + setup.user.errors(), "");
}

TEST(fit_operators, keep_their_results_finite) {
    // Results too large stop at FIT_HUGE with their sign, and a factor of 1e-301 counts as zero
    // even where the product would be 0.1. The exponential gives FIT_HUGE already at 100.5, though
    // e^100.5 would fit. A power is taken of the magnitude and gets the sign of y back, so -4 to
    // the power 0.5 is -2.
    const std::vector<operator_case> cases = {
        {FIT_OP_ADD, 1e308, 1e308, FIT_HUGE},
        {FIT_OP_SUB, -1e308, 1e308, -FIT_HUGE},
        {FIT_OP_MUL, 1e200, 1e200, FIT_HUGE},
        {FIT_OP_MUL, 1e-301, 30.0, 0.0},
        {FIT_OP_MUL, 1e300, 1e-301, 0.0},
        {FIT_OP_DIV, 1e308, -0.1, -FIT_HUGE},
        {FIT_OP_DIV, 1e-301, 2.0, 1e-301},
        {FIT_OP_INV, 0.0, 0.0, FIT_HUGE},
        {FIT_OP_INV, -1e-301, 0.0, FIT_HUGE},
        {FIT_OP_EXP, 100.0, 0.0, std::exp(100.0)},
        {FIT_OP_EXP, 100.5, 0.0, FIT_HUGE},
        {FIT_OP_EXP, -720.0, 0.0, 2.225074e-308},
        {FIT_OP_POW, -4.0, 0.5, -2.0},
        {FIT_OP_POW, 0.0, -3.0, 0.0},
        {FIT_OP_POW, 1e200, 30.0, FIT_HUGE},
        {FIT_OP_POW, -1e200, 30.0, -FIT_HUGE},
        {FIT_OP_POW, -1e200, -30.0, -2.225074e-308},
    };
    expect_results(exprfit_config, cases);
}

TEST(fit_operators, are_invalid_outside_their_domain) {
    // The cases come in pairs on either side of a limit: a sine is still taken at 9e15 but refused
    // at 9.1e15, and even a tiny negative number has no root.
    const std::vector<operator_case> cases = {
        {FIT_OP_LN, 1.0, 0.0, 0.0},     {FIT_OP_LN, 1e-300, 0.0, {}},
        {FIT_OP_SQRT, 0.0, 0.0, 0.0},   {FIT_OP_SQRT, -1e-310, 0.0, {}},
        {FIT_OP_DIV, 0.0, 0.0, {}},     {FIT_OP_SIN, 9e15, 0.0, std::sin(9e15)},
        {FIT_OP_SIN, 9.1e15, 0.0, {}},  {FIT_OP_COS, 0.0, 0.0, 1.0},
        {FIT_OP_COS, -9.1e15, 0.0, {}},
    };
    expect_results(exprfit_config, cases);
    // In sigmafit sine and cosine are refused even for an ordinary argument.
    expect_results(sigmafit_config, {{FIT_OP_SIN, 1.0, 0.0, {}}, {FIT_OP_COS, 1.0, 0.0, {}}});
}

TEST(fit_operators, of_a_chain_take_results_as_they_come) {
    // A chain has no floor for small results: e^-800 is plainly 0, and the logarithm of 1e-305 is
    // taken. The upper limit of FIT_HUGE still holds.
    const std::vector<operator_case> cases = {
        {FIT_OP_EXP, -800.0, 0.0, 0.0},
        {FIT_OP_LN, 1e-305, 0.0, std::log(1e-305)},
        {FIT_OP_LN, 0.0, 0.0, {}},
        {FIT_OP_INC, FIT_HUGE, 0.0, FIT_HUGE},
        {FIT_OP_TWICE, 1e308, 0.0, FIT_HUGE},
    };
    expect_results(chainfit_config, cases);
}

TEST(fit_operators, unknown_code_is_reported_and_skipped) {
    for (const fit_config* config : {&exprfit_config, &chainfit_config}) {
        const fitter_setup setup(*config);
        double y = 2.0;
        // The size of the list is the first code without an operator. The answer is valid, so a
        // formula carries on with the same y.
        EXPECT_EQ(fit_apply_operator(y, config->operators.size()), fit_validity::valid);
        EXPECT_EQ(y, 2.0);
        EXPECT_THAT(con::last_screen(), HasSubstr("Wrong Operator Type !"));
    }
}

TEST(fit_formula, whole_operands_are_rounded_down) {
    const fitter_setup setup(sigmafit_config);
    // The operand is gene * 10 / 255 without its fraction: 25 gives 0.98 and so 0, 26 gives 1.02
    // and so 1. Only gene 255 reaches 10.
    EXPECT_EQ(fit_decode_operand(25), 0.0);
    EXPECT_EQ(fit_decode_operand(26), 1.0);
    EXPECT_EQ(fit_decode_operand(254), 9.0);
    EXPECT_EQ(fit_decode_operand(255), 10.0);
}

TEST(fit_formula, invalid_pair_is_redrawn_until_it_applies) {
    const fitter_setup setup(sigmafit_config);
    // Seeds the generator again with the seed found, so the evaluation gets the same two draws:
    // first a cosine, which sigmafit refuses, then an addition.
    dos::srand(seed_where(
        [] { return dos::rand_below(13) == sigma_code::cos && dos::rand_below(13) == sigma_code::add; }));
    fit_individual individual =
        with_genes({sigma_code::negate, 0, sigma_code::ln, 255}, sigma_code::identity);
    // From 3 the negation makes -3, which has no logarithm. The addition drawn in its place keeps
    // the operand gene 255, worth 10, and -3 + 10 is 7.
    EXPECT_EQ(fit_evaluate_formula(individual, 3.0), 7.0);
    EXPECT_EQ(individual, with_genes({sigma_code::negate, 0, sigma_code::add, 255}, sigma_code::identity));
}

TEST(fit_formula, invalid_link_of_a_chain_becomes_the_identity) {
    using namespace chain_code;
    const fitter_setup setup(chainfit_config);
    fit_individual individual = with_genes({decrement, ln, increment, twice}, identity);
    // The decrement makes 0, whose logarithm is invalid. As the identity that link passes 0 on,
    // and increment and twice make it 2.
    EXPECT_EQ(fit_evaluate_formula(individual, 1.0), 2.0);
    EXPECT_EQ(individual, with_genes({decrement, identity, increment, twice}, identity));
}

// Both series look their values up where they can. Enough random individuals make them forget some too.
void expect_series(const fit_config& config,
                   double (*term_value)(int term, const std::uint8_t* genes, double x)) {
    const fitter_setup setup(config);
    for (int trial = 0; trial < 1000; ++trial) {
        fit_individual individual;
        fit_randomise_genes(individual);
        // Mixes whole numbers with halves, and goes one past the 41 sample points, so that values
        // that can't be looked up are covered as well.
        for (const double x : {0.5, 1.0, 1.5, 17.0, 41.0, 42.0}) {
            double sum = 0.0;
            // The terms must be added in this order, starting from 0, as another order could round
            // differently and break the exact comparison.
            for (int term = 0; term < 10; ++term)
                sum += term_value(term, &individual.genes[3 * term], x);
            ASSERT_EQ(fit_evaluate_formula(individual, x), sum) << "at " << x;
        }
    }
}

TEST(fit_formula, sine_series_is_a_line_and_eight_sines_to_the_bit) {
    // The genes of a term are its factor from -10 to 10, its frequency from 0 to 2 and its phase
    // from -5 to 5. The first two terms use the factor alone, for the constant and the slope.
    expect_series(sinefit_config, [](int term, const std::uint8_t* genes, double x) {
        const double sine = std::sin(genes[1] * 2.0 / 255.0 * x + (genes[2] * 10.0 / 255.0 - 5.0));
        return (term == 0 ? 1.0 : term == 1 ? x : sine) * (genes[0] * 20.0 / 255.0 - 10.0);
    });
}

TEST(fit_formula, power_series_is_ten_powers_to_the_bit) {
    // The factor is as in the sine series and the second gene is an exponent from -5 to 5. The
    // third gene of a term plays no part.
    expect_series(powerfit_config, [](int, const std::uint8_t* genes, double x) {
        return std::pow(x, genes[1] * 10.0 / 255.0 - 5.0) * (genes[0] * 20.0 / 255.0 - 10.0);
    });
}

} // namespace
