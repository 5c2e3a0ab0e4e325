/*
 * Checks the random number generator and the draws built on it: uniform, normal, bounded and
 * distinct ones. The generator is shared state, so the tests seed or reset it before they compare
 * values. Most of them then draw the same sequence twice, once to work out the expected values and
 * once through the function under test, which makes the number and order of draws part of what is
 * checked.
 */
#include "platform/memory.h"
#include "platform/random.h"
#include "tests/support/scripted_pc.h"
#include "tspdemo/ga/error.h"
#include "tspdemo/ga/random.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using testing::Each;

TEST(ranmar, gives_its_published_check_values) {
    rnd_ranmar_seed(1802, 9373);
    for (int skipped = 0; skipped < 20000; ++skipped)
        rnd_ranmar_next();
    // Scaling by 2^24 = 16777216 must give whole numbers exactly, so the comparison needs no
    // tolerance.
    for (const double expected : {6533892, 14220222, 7275067, 6172232, 8354498, 10633180})
        EXPECT_EQ(rnd_uniform() * (1 << 24), expected);
}

TEST(ranmar, the_first_draw_and_no_other_seeds_from_the_clock) {
    for (const auto draw : {rnd_uniform, rnd_normal}) {
        dos::srand(77);
        rnd_ranmar_init();
        const double expected[] = {draw(), draw(), draw()};

        scripted_pc machine({.calendar_time = 77});
        rnd_reset();
        for (const double value : expected) {
            EXPECT_EQ(draw(), value);
            // The clock moves on after the first draw. A later draw that seeded again would start
            // from 78 and leave the expected sequence.
            machine.set_calendar_time(78);
        }
    }
}

TEST(random_draws, bounded_ones_scale_and_truncate) {
    rnd_ranmar_seed(1, 2);
    const double uniform[] = {rnd_uniform(), rnd_uniform()};
    const double normal[] = {rnd_normal(), rnd_normal(), rnd_normal()};
    // The draws below repeat the order above: two uniform, then three normal. Normal deviates come
    // in pairs, so the third one above left a partner over; seeding has to drop it, or the first
    // normal draw here would return it.
    rnd_ranmar_seed(1, 2);
    EXPECT_EQ(rnd_below(65535), std::trunc(65535 * uniform[0]));
    // Four billion lies above the signed 32-bit range but below 2^32.
    EXPECT_EQ(rnd_below_long(4'000'000'000), std::trunc(4e9 * uniform[1]));
    EXPECT_EQ(rnd_normal_below(65535), std::trunc(65535 * normal[0]));
    EXPECT_EQ(rnd_normal_below_long(4'000'000'000), std::trunc(4e9 * normal[1]));
    EXPECT_EQ(rnd_normal_scaled(2.5), 2.5 * normal[2]);
    EXPECT_EQ(rnd_below(0), 0);
}

TEST(random_draws, a_sample_that_cannot_be_had_fails_and_writes_nothing) {
    const scripted_pc machine;
    std::vector<std::uint16_t> sample(4, 99);
    // Four different numbers below 3 do not exist. The 99s show that the sample is untouched after
    // either failure.
    EXPECT_FALSE(rnd_distinct(sample, 3));
    EXPECT_EQ(ga_error, GA_ERR_LENGTH_MISMATCH);
    dos::set_heap_budget({.grants = 0});
    EXPECT_FALSE(rnd_distinct(sample, 4));
    EXPECT_EQ(ga_error, GA_ERR_NO_MEMORY);
    EXPECT_THAT(sample, Each(99));
}

TEST(normal_deviates, follow_the_bell_curve) {
    constexpr int draws = 40000;
    rnd_ranmar_seed(3, 4);
    std::vector<double> values(draws);
    std::ranges::generate(values, rnd_normal);
    for (const double bound : {-2.0, -1.0, 0.0, 0.5, 2.0}) {
        const double below = std::ranges::count_if(values, [&](double value) { return value < bound; });
        // The expected share is the normal distribution function, for example 0.5 at 0 and about
        // 0.159 at -1. With 40000 draws the standard error is at most 0.0025.
        EXPECT_NEAR(below / draws, std::erfc(-bound / std::sqrt(2)) / 2, 0.007) << bound;
    }
}

TEST(normal_deviates, come_in_pairs_from_one_point_of_the_disc) {
    rnd_ranmar_seed(1802, 9373);
    // The point (1, 1) lies outside the unit disc, so the loop runs at least once.
    double x = 1;
    double y = 1;
    while (std::hypot(x, y) >= 1) {
        x = 2 * rnd_uniform() - 1;
        y = 2 * rnd_uniform() - 1;
    }
    const double next_draw = rnd_uniform();
    // This is the polar method. With r as the distance from the centre, sqrt(-4 ln r) / r equals
    // the usual sqrt(-2 ln s / s) for s = r * r.
    const double factor = std::sqrt(-4 * std::log(std::hypot(x, y))) / std::hypot(x, y);

    rnd_ranmar_seed(1802, 9373);
    EXPECT_NEAR(rnd_normal(), x * factor, 1e-12);
    EXPECT_NEAR(rnd_normal(), y * factor, 1e-12);
    // The second deviate must use up no uniform draws, so the next one is that which followed the
    // accepted point.
    EXPECT_EQ(rnd_uniform(), next_draw);
}

} // namespace
