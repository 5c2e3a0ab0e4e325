#include "curvefit/selection.h"

#include "platform/random.h"

fit_method_name fit_selection_name;

namespace {

struct roulette_wheel {
    double scale; // the width of a slice for each unit of fitness
    double circumference;
};

// With a perfect fit on it, the wheel is too large to multiply by a draw, and the fitness sum no longer
// tells how many there are. Such a wheel is measured again at a smaller scale.
roulette_wheel wheel_of(const fit_population& population) {
    if (population.fitness_sum < FIT_HUGE / dos::rand_max)
        return {.scale = 1.0, .circumference = population.fitness_sum};
    roulette_wheel wheel = {.scale = 0x1p-32, .circumference = 0.0};
    for (const fit_individual& member : fit_members(population))
        wheel.circumference += member.fitness * wheel.scale;
    return wheel;
}

const fit_individual& spin(const fit_population& population) {
    const roulette_wheel wheel = wheel_of(population);
    const double threshold = dos::rand() * wheel.circumference / dos::rand_max;
    double passed = 0.0;
    for (const fit_individual& member : fit_members(population)) {
        passed += member.fitness * wheel.scale;
        if (passed >= threshold)
            return member;
    }
    // Rounding can put the threshold just beyond the last slice.
    return fit_members(population).back();
}

} // namespace

void fit_select_parent_roulette(fit_individual& parent, const fit_population& population) {
    if (fit_name_is_due(fit_selection_name))
        fit_enter_name(fit_selection_name, "roulette wheel");
    parent = spin(population);
}
