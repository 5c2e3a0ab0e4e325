// Whatever a point file holds, the targets are finite and a generation can be rated and drawn with them.
#include "curvefit/configurations.h"
#include "curvefit/engine.h"
#include "curvefit/formula_chart.h"
#include "curvefit/point_file.h"
#include "curvefit/program.h"
#include "curvefit/target.h"
#include "platform/bgi.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_pc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const scratch_folder folder;
    const scripted_pc machine;
    fit_config config = sinefit_config;
    config.population_size = 2;
    fit_configure(config);

    write_file("points", {reinterpret_cast<const char*>(data), size});
    fit_read_point_file("points");
    if (!std::ranges::all_of(fit_target_values, [](double target) { return std::isfinite(target); }))
        std::abort();

    fit_population population = {.generation = 1};
    fit_rate_population(population, fit_scale_fitness_none, 0.0, 0.0);
    if (!(population.fitness_sum > 0.0 && population.fitness_sum <= FIT_HUGE))
        std::abort();
    bgi::initgraph(bgi::driver::vga, bgi::graph_mode::rows_480, "");
    fit_draw_formula_chart(population);
    return 0;
}
