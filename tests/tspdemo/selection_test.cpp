/*
 * Checks the two ways of choosing a parent by counting many choices from a small population with a
 * fixed seed. The order array lists member indices from the worst cost to the best, and weight_sum
 * is handed in ready made, so each test can also pass a sum that does not fit the costs.
 */
#include "tspdemo/ga/engine.h"
#include "tspdemo/ga/random.h"
#include "tspdemo/ga/selection.h"

#include <gmock/gmock.h>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// How often each member is chosen, as a share of all choices.
std::vector<double> shares(ga_select_fn select, const std::vector<double>& costs,
                           std::vector<std::uint16_t> order, double weight_sum) {
    // A power of two makes 1.0 / choices exact, so a member chosen each time gets a share of
    // exactly 1.
    constexpr int choices = 1 << 14;
    std::vector<ga_individual> members;
    for (const double cost : costs)
        members.push_back({.cost = cost});
    const ga_population population = {.count = static_cast<std::uint16_t>(members.size()),
                                      .weight_sum = weight_sum,
                                      .order = order.data(),
                                      .members = members.data()};
    rnd_ranmar_seed(5, 6);
    std::vector<double> result(members.size());
    for (int choice = 0; choice < choices; ++choice)
        result.at(select(population)) += 1.0 / choices;
    return result;
}

auto about(const std::vector<double>& expected) { return Pointwise(DoubleNear(0.012), expected); }

TEST(roulette, chooses_by_the_lead_over_the_worst) {
    // The leads over the worst cost of 10 are 3, 0, 6 and 1, which add up to 10.
    EXPECT_THAT(shares(ga_select_roulette, {7, 10, 4, 9}, {1, 3, 0, 2}, 10), about({0.3, 0, 0.6, 0.1}));
}

TEST(roulette, chooses_evenly_among_equal_costs) {
    // Equal costs have no lead, so the sum consists of a tiny weight for each of the four members.
    EXPECT_THAT(shares(ga_select_roulette, {5, 5, 5, 5}, {0, 1, 2, 3}, 4 * 2.225074e-308),
                about({0.25, 0.25, 0.25, 0.25}));
}

TEST(roulette, stops_at_the_last_member_if_the_sum_is_too_large) {
    // The real leads are 2, 0 and 1. Members are passed in storage order: the first takes 2 of 20,
    // and the last gets the remaining 18.
    EXPECT_THAT(shares(ga_select_roulette, {0, 2, 1}, {1, 2, 0}, 20), about({0.1, 0, 0.9}));
}

TEST(ranking, chooses_by_rank_whatever_the_costs) {
    // From worst to best the weights are 1, 2, 3 and 4 out of 10. The sum of 0 plays no part.
    EXPECT_THAT(shares(ga_select_ranking, {7, 1000, 4, 9}, {1, 3, 0, 2}, 0), about({0.3, 0.1, 0.4, 0.2}));
    EXPECT_EQ(ga_triangular(65535), 2'147'450'880U);
}

TEST(selection, a_single_member_is_always_chosen) {
    for (const ga_select_fn select : {ga_select_roulette, ga_select_ranking})
        EXPECT_THAT(shares(select, {3}, {0}, 2.225074e-308), ElementsAre(1));
}

} // namespace
