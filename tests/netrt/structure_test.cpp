/*
 * Edits the structure of a loaded net and checks that unit numbers, connection sources and the
 * unit table still fit together. The edits work on the net that `nn_edit_net` points to, so every
 * load goes through `edit`, which sets that pointer again. `expect_consistent` then compares the
 * table with the list of units and has the loader read a saved image. Limited heap budgets show
 * which edits get by without memory and what a refused one leaves behind.
 */
#include "netrt/structure.h"
#include "platform/memory.h"
#include "tests/netrt/net_fixture.h"

namespace {

using testing::ElementsAre;

// Units 1 and 2, 3 and 4, and 5; each is fed by the layer before and then by the bias unit.
class structure : public net_fixture {
protected:
    structure() { edit(plan_typical_net(learning_rule::backprop, {2, 2, 1})); }

    void edit(const net_plan& plan) {
        load(plan);
        nn_edit_net = net;
    }

    std::vector<int> sources_of(int number) {
        std::vector<int> sources;
        for (const nn_connection& link : links_of(unit(number)))
            sources.push_back(link.source);
        return sources;
    }

    // The loader checks all numbers and counts.
    void expect_consistent() {
        EXPECT_EQ(nn_current_table, net->unit_table);
        for (int number = 0; number <= net->unit_count; ++number)
            EXPECT_EQ(net->unit_table[number], nn_unit_by_number(*net, number));
        // This loads past `edit`, so the tests call it only after their last change to the
        // structure.
        EXPECT_EQ(load_image(saved_image()), NN_OK);
    }
};

TEST_F(structure, finds_units_and_connections_by_number) {
    EXPECT_EQ(nn_unit_by_number(*net, 0), &net->bias_unit);
    EXPECT_EQ(nn_unit_by_number(*net, 4), layer(1).first_unit->next);
    EXPECT_EQ(nn_unit_by_number(*net, 6), nullptr);
    EXPECT_EQ(nn_unit_by_number(*net, -1), nullptr);

    EXPECT_EQ(nn_find_connection(4, 5), &unit(5).links[1]);
    EXPECT_EQ(nn_find_connection(1, 5), nullptr);
    EXPECT_EQ(nn_find_connection(1, 6), nullptr);
}

TEST_F(structure, removes_and_grows_connections) {
    nn_remove_connection(unit(5), 3);
    // The last connection moves into the gap, so the order 3, 4, 0 becomes 0, 4.
    EXPECT_THAT(sources_of(5), ElementsAre(0, 4));

    const values before = weights_of(5);
    const nn_connection* added = nn_grow_connections(unit(5), 2);
    EXPECT_EQ(added, &unit(5).links[2]);
    EXPECT_THAT(weights_of(5), ElementsAre(before[0], before[1], 0, 0));
    // Unit 5 now has four connections, so this would be one more than the limit.
    EXPECT_EQ(nn_grow_connections(unit(5), NN_MAX_LINKS - 3), nullptr);

    for (const int source : {1, 2, 0})
        nn_remove_connection(unit(3), source);
    EXPECT_EQ(unit(3).links, nullptr);
    // Unit 3 has none left, unit 4 still has its three, and unit 5 has four.
    EXPECT_EQ(nn_clear_connections(), 3 + 4);
    EXPECT_EQ(unit(5).link_count, 0);
}

TEST_F(structure, added_units_move_the_later_numbers_up) {
    const values before = answer({1, 0});
    EXPECT_TRUE(nn_add_units(0, layer(1)));
    // A negative count adds as many units as its positive one, here three. Nothing is connected to
    // them, which is why the inputs of 9 below leave the answer as it was.
    ASSERT_TRUE(nn_add_units(-3, layer(0)));
    EXPECT_EQ(layer(0).unit_count, 5);
    EXPECT_THAT(sources_of(8), ElementsAre(6, 7, 0));
    expect_consistent();
    EXPECT_EQ(answer({1, 0, 9, 9, 9}), before);
}

TEST_F(structure, a_deleted_unit_takes_its_connections_along_and_needs_no_memory) {
    // A second connection from the same source, so deletion has to go on after the first one it
    // finds.
    nn_grow_connections(unit(5), 1)->source = 3;
    // No allocation is granted during the deletion. The limit is lifted before the checks, since
    // saving and loading may need the heap.
    dos::set_heap_budget({.grants = 0});
    nn_delete_unit(layer(1), 3);
    dos::set_heap_budget({});
    EXPECT_THAT(sources_of(3), ElementsAre(1, 2, 0));
    EXPECT_THAT(sources_of(4), ElementsAre(0, 3));
    expect_consistent();
}

TEST_F(structure, an_addition_without_memory_changes_nothing) {
    const std::function<bool()> additions[] = {
        [&] { return nn_add_units(2, layer(1)); },
        [&] { return nn_grow_connections(unit(3), 2) != nullptr; },
    };
    for (const auto& add : additions) {
        const std::string before = saved_image();
        // Grants one more allocation each time, so that every request of the addition is refused
        // once. The loop ends with the first try that succeeds.
        for (std::size_t grants = 0;; ++grants) {
            dos::set_heap_budget({.grants = grants});
            const bool added = add();
            ASSERT_EQ(added, dos::heap_in_use().refused == 0);
            if (added)
                break;
            EXPECT_EQ(saved_image(), before);
        }
    }
    dos::set_heap_budget({});
    expect_consistent();
}

TEST_F(structure, the_unit_table_has_a_limit) {
    // The net starts one unit short of the limit, so two more must be refused as a whole and one
    // more fills it exactly.
    edit(plan_net(learning_rule::rce, {{NN_MAX_UNITS - 2}, {0}, {1}}));
    EXPECT_FALSE(nn_add_units(2, layer(1)));
    EXPECT_TRUE(nn_add_units(1, layer(1)));
    EXPECT_EQ(net->unit_count, NN_MAX_UNITS);
}

} // namespace
