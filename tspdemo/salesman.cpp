/*
 * Sets up the genetic search for a short round tour, shows its progress and cleans up after it.
 * The function tsp_main opens the screen and passes tsp_report_generation through tsp_search to
 * ga_evolve, and its result says whether to go on. The length of the tour drawn last is kept
 * between reports, so that the map is redrawn only for a shorter one.
 */
#include "tspdemo/salesman.h"

#include "platform/bgi.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/key.h"
#include "platform/process.h"
#include "platform/random.h"
#include "tspdemo/cities.h"
#include "tspdemo/ga/crossover.h"
#include "tspdemo/ga/mutation.h"
#include "tspdemo/ga/permutation.h"
#include "tspdemo/ga/random.h"
#include "tspdemo/ga/selection.h"
#include "tspdemo/screen.h"

#include <cstdlib>

namespace {

constexpr int population_size = 40;
constexpr int elite_size = 4;
constexpr double first_mutation_rate = 0.005;
constexpr double first_mutation_distance = 5;
constexpr int longer_than_any_tour = 20000;

int tsp_last_drawn_length = longer_than_any_tour;

// Takes one waiting key, whichever it is.
bool escape_pressed() { return con::kbhit() && con::getch() == key::escape; }

} // namespace

int tsp_main() {
    // Without this, a second run would draw nothing until it beat the best tour of the run before.
    tsp_last_drawn_length = longer_than_any_tour;
    dos::srand(dos::time());
    rnd_reset();
    if (!tsp_open_screen()) {
        dos::report_missing_display();
        return EXIT_FAILURE;
    }
    const bool succeeded = tsp_search(tsp_report_generation);
    // All tours have one length, so only memory can have failed.
    if (!succeeded)
        dos::print_error("The search for a tour has run out of memory.\n");
    // Keeps the last picture up until a key is pressed.
    con::getch();
    bgi::closegraph();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool tsp_search(ga_report_fn report) {
    // Must be set before the search, whose perm_ operators work on tours of this length.
    perm_length = tsp_city_count;
    return ga_evolve(population_size, elite_size, 0, ga_select_roulette, perm_cross_edge, first_mutation_rate,
                     first_mutation_distance, perm_mutate_adaptive_insert, tsp_tour_length, report,
                     perm_alloc_population, perm_init_population, perm_copy, perm_free_population);
}

bool tsp_report_generation(std::uint16_t generation, const ga_population& population) {
    if (const ga_individual& best = ga_best(population); best.cost < tsp_last_drawn_length) {
        tsp_draw_tour(best);
        // Cut to a whole number, like the figure on the screen: after a cost of 4321.7, the next
        // redraw needs one below 4321.
        tsp_last_drawn_length = static_cast<int>(best.cost);
    }
    tsp_draw_statistics(generation, ga_worst(population).cost, population.cost_sum / population.count);
    // The keyboard comes first, so a waiting key is taken in the last generation too.
    return !escape_pressed() && generation != tsp_last_generation;
}
