// The heap refuses each request of a command in turn: once, and from then on.

#include "netrt/reserve.h"
#include "tests/netrt/net_fixture.h"

#include <set>

namespace {

using testing::ElementsAre;

// A command passes if each of its runs, whichever request was refused, ends in a state that
// `check` accepts. The fixture's destructor adds the check for leaked blocks.
class out_of_memory : public net_fixture {
protected:
    // Runs an attempt under every such budget, and gives the results that it had when it was refused.
    std::set<int> results_of(const std::function<void()>& prepare, const std::function<int()>& attempt,
                             const std::function<void(int result)>& check) {
        std::set<int> results;
        // With 1, a single request fails and later ones succeed, which shows whether a command
        // carries on wrongly after a failure; with SIZE_MAX, all later ones fail too.
        for (const std::size_t refusals : {std::size_t{1}, SIZE_MAX}) {
            // Has no upper bound: it ends with the first run that met no refusal. A command that
            // makes three requests runs with 0, 1, 2 and 3 grants.
            for (std::size_t grants = 0;; ++grants) {
                prepare();
                dos::set_heap_budget({.grants = grants, .refusals = refusals});
                const int result = attempt();
                // Noted before the budget changes and `check` makes requests of its own.
                const bool refused = dos::heap_in_use().refused > 0;
                dos::set_heap_budget({});
                check(result);
                if (!refused) {
                    EXPECT_EQ(result, NN_OK);
                    break;
                }
                // Only refused runs get here, so NN_OK among the results means that the command
                // did its work in spite of a refusal.
                results.insert(result);
            }
        }
        return results;
    }
};

TEST_F(out_of_memory, a_block_is_granted_only_if_its_reserve_is_left) {
    // The budget stays in force after the call, until the next one or the fixture's destructor
    // replaces it.
    const auto fits = [](std::size_t heap_bytes, int reserve_kb) {
        dos::set_heap_budget({.bytes = heap_bytes});
        return static_cast<bool>(nn_alloc_block<char>(100, reserve_kb));
    };
    // The reserve asked for is kept between 1 and 60 KB. With 30 KB, a block of 100 bytes needs
    // 30820 bytes of heap, and 30819 are too few.
    for (const auto& [asked_kb, kept_kb] : {std::pair{30, 30}, {0, 1}, {99, 60}}) {
        EXPECT_TRUE(fits(100 + kept_kb * 1024, asked_kb));
        EXPECT_FALSE(fits(99 + kept_kb * 1024, asked_kb));
    }
}

TEST_F(out_of_memory, loading_fails_cleanly) {
    folder.add_sample("ke.net");
    const auto check = [&](int result) { EXPECT_EQ(net != nullptr, result == NN_OK); };
    EXPECT_THAT(results_of([] {}, [&] { return load_file("ke.net"); }, check), ElementsAre(NN_ERR_MEMORY));
}

TEST_F(out_of_memory, converting_fails_cleanly) {
    folder.add_sample("net.lrn");
    const auto convert = [] {
        // Being local, the file is closed when the attempt returns, before the check removes
        // net.pat.
        dos::file binary;
        std::int16_t inputs = -1, outputs = -1, count = 0;
        return nn_convert(nullptr, "net.lrn", "net.pat", &binary, &inputs, &outputs, &count);
    };
    // The removal succeeds only if there is a file, so it shows whether one was left and also
    // clears the folder for the next run.
    const auto check = [](int result) { EXPECT_EQ(dos::remove("net.pat"), result == NN_OK); };
    EXPECT_THAT(results_of([] {}, convert, check), ElementsAre(NN_ERR_MEMORY));
}

TEST_F(out_of_memory, training_fails_cleanly_or_does_without_the_cache) {
    for (const learning_rule rule : {learning_rule::backprop, learning_rule::boltzmann}) {
        net_plan plan = plan_typical_net(rule, {2, 2, 1});
        plan.record.max_cycles = 2;
        const auto prepare = [&] {
            // Loading sets the options back, so they have to follow it in each run.
            load(plan);
            set_options({{.whole = 2}, {}, NN_ORDER_SHUFFLED, NN_SELECT_WORST_N, 'L'});
        };
        prepare();
        ASSERT_EQ(train(xor_patterns), NN_OK);
        // The result with a free heap, as the measure for the others. It can be compared byte for
        // byte because every run starts from the same plan and options.
        const std::string trained = saved_image();

        const auto check = [&](int result) {
            // There is no state in between: either the net is trained exactly as without a
            // refusal, or it is still the one that was loaded.
            EXPECT_TRUE(saved_image() == (result == NN_OK ? trained : net_image(plan)));
            EXPECT_THAT(folder.names(), ElementsAre("patterns.lrn", "test.net"));
        };
        EXPECT_THAT(results_of(
                        prepare, [&] { return train_from_file(); }, check),
                    ElementsAre(NN_OK, NN_ERR_MEMORY));
    }
}

TEST_F(out_of_memory, rce_keeps_whole_prototypes_only) {
    net_plan plan = plan_typical_net(learning_rule::rce, {2, 0, 1});
    plan.record.max_cycles = 1;
    plan.record.sigma_start = 0.5;
    std::set<int> prototype_counts;
    const auto check = [&](int) {
        // Loading again puts the trained net through the checks of a net file, which refuse
        // inconsistent counts and numbers.
        ASSERT_EQ(load_image(saved_image()), NN_OK);
        prototype_counts.insert(layer(1).unit_count);
        // Each prototype must be wired on both sides: one link into the output unit, and two from
        // the input units.
        EXPECT_EQ(layer(2).first_unit->link_count, layer(1).unit_count);
        for (const nn_unit& prototype : units_of(layer(1)))
            EXPECT_EQ(prototype.link_count, 2);
    };
    EXPECT_THAT(results_of([&] { load(plan); }, [&] { return train(xor_patterns); }, check),
                ElementsAre(NN_OK, NN_ERR_MEMORY));
    // Refusals at different moments leave none, one or two prototypes, so training does stop half
    // way, but between prototypes.
    EXPECT_THAT(prototype_counts, ElementsAre(0, 1, 2));
}

} // namespace
