// A whole run of a series fitter without a display, log included, against the bare math calls that its
// formula names. The counter `ratio` is the time of the run divided by the time of those calls.
#include "bench/stopwatch.h"
#include "curvefit/configurations.h"
#include "curvefit/engine.h"
#include "curvefit/program.h"
#include "curvefit/series.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_pc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Calls `function` for each term from `first_term` on, at each point, for as many individuals as a run
// rates. The terms are those of the run's last generation, decoded beforehand.
template <typename Function>
double time_of_bare_calls(int first_term, Function function) {
    std::vector<std::vector<fit_term>> formulas;
    for (const fit_individual& member : fit_members(fit_current_population)) {
        formulas.emplace_back();
        for (int term = first_term; term < FIT_FORMULA_TERMS; ++term)
            formulas.back().push_back(fit_decode_term(member, term));
    }
    return seconds_for([&] {
        for (int rated = 0; rated < FIT_INDIVIDUAL_LIMIT; rated += FIT_POPULATION_SIZE)
            for (const std::vector<fit_term>& formula : formulas)
                for (int x = 1; x <= FIT_EVAL_POINTS; ++x)
                    for (const fit_term& term : formula)
                        benchmark::DoNotOptimize(function(term, x));
    });
}

template <typename Function>
void compare_run(benchmark::State& state, const fit_config& config, int first_term, Function function) {
    const scratch_folder folder;
    folder.add_sample("waves.xyd");
    folder.add_sample("kn13146.xyd");
    double run_time = 0.0;
    double bare_time = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        scripted_pc machine({.graphics = pc::adapter::none});
        if (config.target_source == fit_target_source::typed_file)
            machine.type("waves.xyd\r");
        run_time += seconds_for([&] { machine.run([&] { return fit_main(config); }); });
        bare_time += time_of_bare_calls(first_term, function);
    }
    state.counters["ratio"] = run_time / bare_time;
}

void sinefit_against_its_sines(benchmark::State& state) {
    compare_run(state, sinefit_config, fit_linear_term + 1,
                [](const fit_term& term, double x) { return std::sin(term.beta * x + term.delta); });
}

void powerfit_against_its_powers(benchmark::State& state) {
    compare_run(state, powerfit_config, 0,
                [](const fit_term& term, double x) { return std::pow(x, term.beta); });
}

BENCHMARK(sinefit_against_its_sines)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(powerfit_against_its_powers)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
