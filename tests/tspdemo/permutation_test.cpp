/*
 * Checks how a population of permutations is allocated, filled and freed, how one member is copied
 * over another, and how a member is looked up. The first test takes its memory from the library;
 * the others build members from specimens, which own their genes.
 */
#include "tests/tspdemo/specimen.h"

#include <gtest/gtest.h>

namespace {

TEST(permutation_population, members_have_genomes_of_their_own_also_beyond_64_kb) {
    rnd_ranmar_seed(1, 1);
    for (const int length : {1, 2, 25, 201}) {
        // This global sets the genes per member, so it comes before the allocation. 200 members of
        // 201 genes make 40200 genes, which is 80400 bytes at two bytes each.
        perm_length = length;
        ga_population population = {.count = 200};
        ASSERT_TRUE(perm_alloc_population(population.count, population));
        ASSERT_TRUE(perm_init_population(population));
        for (const ga_individual& member : ga_members(population)) {
            EXPECT_EQ(std::ssize(perm_genes(member)), length);
            EXPECT_TRUE(is_permutation(perm_genes(member)));
        }
        EXPECT_TRUE(perm_free_population(population));
    }
}

TEST(permutation_population, a_copy_takes_all_but_the_birth) {
    specimen source({2, 0, 1});
    source.individual = {&source.genome, 7, 0.25, 3, 99};
    specimen copy({0, 1, 2});
    perm_copy(copy.individual, source.individual);
    EXPECT_EQ(copy.genes, source.genes);
    // The genes are copied into the target's own genome. A copied pointer would tie both members
    // to one array.
    EXPECT_EQ(copy.individual.genome, &copy.genome);
    EXPECT_EQ(copy.individual.born, 0);
    EXPECT_EQ(copy.individual.mut_rate, 0.25);
    EXPECT_EQ(copy.individual.mut_dist, 3);
    EXPECT_EQ(copy.individual.cost, 99);
}

TEST(permutation_population, membership_goes_by_the_genes) {
    const specimen first({0, 1, 2});
    const specimen last({2, 1, 0});
    ga_individual members[] = {first.individual, last.individual};
    const ga_population population = {.count = 2, .members = members};
    EXPECT_TRUE(perm_in_population(population, specimen({2, 1, 0}).individual));
    EXPECT_FALSE(perm_in_population(population, specimen({0, 2, 1}).individual));
}

} // namespace
