/*
 * Takes a fitter from its configuration to its exit code. fit_configure comes first, because the
 * steps after it read fit_active. The targets are read before the population is set up and the
 * evolution runs on it.
 */
#include "curvefit/program.h"

#include "curvefit/engine.h"
#include "curvefit/generation_display.h"
#include "curvefit/point_file.h"
#include "curvefit/series.h"
#include "curvefit/target.h"
#include "platform/bgi.h"
#include "platform/console.h"
#include "platform/process.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t max_typed_name_length = 119;

// Without a graphics adapter the run goes on all the same, and only the charts are missing.
bool start_graphics() {
    const bool started = bgi::initgraph(bgi::driver::vga, bgi::graph_mode::rows_480, R"(\BC\BGI\)");
    // With this display the run begins in text mode, and the graphics are only made ready.
    if (fit_active.display == fit_display_kind::four_screens)
        bgi::restorecrtmode();
    return started;
}

void read_targets() {
    // With any other source, the targets stay as fit_reset_targets has left them.
    if (fit_active.target_source == fit_target_source::fixed_file) {
        fit_read_point_file(std::string(fit_active.point_file));
    } else if (fit_active.target_source == fit_target_source::typed_file) {
        con::print("\nEnter name of chart:");
        fit_read_point_file(con::read_line(max_typed_name_length));
    }
}

} // namespace

void fit_configure(const fit_config& config) {
    fit_active = config;
    fit_prepare_series();
    fit_reset_targets();
    // A method enters its name only while the first character is zero, so an old name would
    // otherwise stay.
    fit_selection_name = {};
    fit_fitness_type_name = {};
    fit_reset_display();
}

int fit_main(const fit_config& config) {
    fit_configure(config);
    // Registered before read_targets, which can already end the program.
    dos::atexit(fit_replace_chart_by_summary);
    const bool has_charts = start_graphics();
    read_targets();
    fit_init_population(fit_current_population);
    fit_run_evolution(fit_current_population, fit_select_parent_roulette, FIT_INDIVIDUAL_LIMIT);
    if (!has_charts)
        fit_replace_chart_by_summary();
    if (fit_active.waits_at_end)
        con::getch();
    bgi::closegraph();
    return EXIT_SUCCESS;
}
