/*
 * Runs a genetic algorithm on two populations that take turns as parents and children. ga_evolve
 * sets both up and rates the founders; run_generations then ranks the current population, reports
 * it, breeds the next one and swaps the two pointers, until the report function returns false or a
 * step fails. The genome is left to the caller's functions. ga_current is global because qsort
 * passes no context to ga_compare, so two runs must not overlap.
 */
#include "tspdemo/ga/engine.h"

#include "platform/memory.h"

#include <cstdlib>
#include <numeric>
#include <utility>

ga_population* ga_current = nullptr;
ga_population* ga_next = nullptr;

namespace {

// The arguments of ga_evolve that make one generation from another.
struct breeding_plan {
    // `crossover` and `mutate` may be null, which skips that step; the other functions are called
    // without a test.
    std::uint16_t elite;
    ga_select_fn select;
    ga_crossover_fn crossover;
    ga_mutate_fn mutate;
    ga_evaluate_fn evaluate;
    ga_copy_fn copy;
};

// One of the two populations of a run. It releases whatever it has got.
class population_owner {
public:
    // order_ must be declared before population_, which takes its pointer. The order starts as 0,
    // 1, 2 and so on, and sorting just rearranges these indices while the members stay in their
    // slots.
    population_owner(std::uint16_t count, ga_release_fn release)
        : order_(count), population_{.count = count, .order = order_.data()}, release_(release) {
        std::iota(order_.begin(), order_.end(), 0);
    }
    ~population_owner() {
        if (has_members_)
            release_(population_);
    }
    population_owner(const population_owner&) = delete;
    population_owner& operator=(const population_owner&) = delete;

    bool has_order() const { return static_cast<bool>(order_); }
    bool allocate_members(ga_alloc_fn alloc) {
        // If `alloc` fails, `release` is not called for this population, so `alloc` has to clean
        // up after itself.
        has_members_ = alloc(population_.count, population_);
        return has_members_;
    }
    ga_population& population() { return population_; }

private:
    dos::block<std::uint16_t> order_;
    ga_population population_;
    ga_release_fn release_;
    bool has_members_ = false;
};

void set_strategy(ga_population& population, double rate, double distance) {
    for (ga_individual& member : ga_members(population)) {
        member.mut_rate = rate;
        member.mut_dist = distance;
    }
}

void rate_founders(ga_population& population, ga_evaluate_fn evaluate) {
    for (ga_individual& member : ga_members(population)) {
        member.cost = evaluate(member);
        member.born = 0;
    }
}

void rank_current() {
    ga_population& population = *ga_current;
    std::qsort(population.order, population.count, sizeof *population.order, ga_compare);

    // The sums are built anew for each generation, before the report and the selection see the
    // population.
    population.cost_sum = 0;
    population.weight_sum = 0;
    for (const ga_individual& member : ga_members(population)) {
        population.cost_sum += member.cost;
        population.weight_sum += ga_weight(population, member);
    }
}

const ga_individual& choose_parent(const breeding_plan& plan) {
    // `select` returns an index into the members, not a rank.
    return ga_current->members[plan.select(*ga_current)];
}

// Gives the child the genome and the strategy of its parents.
bool conceive(const breeding_plan& plan, ga_individual& child) {
    const ga_individual& first = choose_parent(plan);
    if (!plan.crossover) {
        plan.copy(child, first);
        return true;
    }
    const ga_individual& second = choose_parent(plan);
    if (!plan.crossover(first, second, child))
        return false;
    // The crossover functions write only genes, so the strategy is set here, and before mutation,
    // which then finds the child's own values. Rates of 0.25 and 0.75 give 0.5.
    child.mut_rate = (first.mut_rate + second.mut_rate) / 2;
    child.mut_dist = (first.mut_dist + second.mut_dist) / 2;
    return true;
}

// Each member of ga_current hands its slot on: to its own copy if it is of the elite, else to a child.
bool breed_next(const breeding_plan& plan, std::uint16_t generation) {
    // The order runs from the highest cost to the lowest, so the elite stands at its end: of 10
    // members with an elite of 2, ranks 8 and 9 are copied. An elite as large as the population
    // copies everyone.
    const int first_elite_rank = ga_current->count - plan.elite;
    for (int rank = 0; rank < ga_current->count; ++rank) {
        const std::uint16_t slot = ga_current->order[rank];
        ga_individual& heir = ga_next->members[slot];
        const bool is_elite = rank >= first_elite_rank;
        if (is_elite)
            plan.copy(heir, ga_current->members[slot]);
        else if (!conceive(plan, heir) || (plan.mutate && !plan.mutate(heir)))
            return false;
        // Copies are rated again like children, but keep the generation of their birth, which
        // ga_compare uses to break ties.
        heir.cost = plan.evaluate(heir);
        heir.born = is_elite ? ga_current->members[slot].born : generation;
    }
    return true;
}

bool run_generations(const breeding_plan& plan, ga_report_fn report) {
    for (std::uint16_t generation = 0;; ++generation) {
        rank_current();
        if (!report(generation, *ga_current))
            return true;
        if (!breed_next(plan, generation))
            return false;
        // Just the pointers change places. The old parents' memory is overwritten by the next
        // children.
        std::swap(ga_current, ga_next);
    }
}

} // namespace

bool ga_evolve(std::uint16_t count, std::uint16_t elite, std::uint16_t /*reserved*/, ga_select_fn select,
               ga_crossover_fn crossover, double init_rate, double init_dist, ga_mutate_fn mutate,
               ga_evaluate_fn evaluate, ga_report_fn report, ga_alloc_fn alloc, ga_init_fn init,
               ga_copy_fn copy, ga_release_fn release) {
    population_owner founders(count, release);
    population_owner heirs(count, release);
    if (!founders.has_order() || !heirs.has_order())
        return ga_fail(GA_ERR_NO_MEMORY);
    // On failure the owners' destructors release what was allocated, including both populations if
    // `init` is what failed.
    if (!founders.allocate_members(alloc) || !heirs.allocate_members(alloc) || !init(founders.population()))
        return false;

    set_strategy(founders.population(), init_rate, init_dist);
    set_strategy(heirs.population(), init_rate, init_dist);
    rate_founders(founders.population(), evaluate);

    ga_current = &founders.population();
    ga_next = &heirs.population();
    const bool ended_by_report = run_generations({elite, select, crossover, mutate, evaluate, copy}, report);
    // The populations are local to this call, so the globals must not outlive them.
    ga_current = nullptr;
    ga_next = nullptr;
    return ended_by_report;
}

// Puts the costlier member first, so the best ends up last. At equal cost the one born earlier
// comes first, which ranks the younger as better. It reads ga_current, which must point to the
// population being sorted.
int ga_compare(const void* first, const void* second) {
    const std::uint16_t a_index = *static_cast<const std::uint16_t*>(first);
    const std::uint16_t b_index = *static_cast<const std::uint16_t*>(second);
    const ga_individual& a = ga_current->members[a_index];
    const ga_individual& b = ga_current->members[b_index];
    if (a.cost != b.cost)
        return a.cost > b.cost ? -1 : 1;
    if (a.born != b.born)
        return a.born < b.born ? -1 : 1;
    // qsort may leave ties in any order, but a run must depend on its seed alone.
    if (a_index != b_index)
        return a_index < b_index ? -1 : 1;
    return 0;
}
