/*
 * Writes the log step by step as the generations come in. The first one opens the file and puts
 * the parameters at its head, and each call then appends one block about the best member. A failed
 * write is only remembered in write_failed, until close_log runs at the end of the program.
 */
#include "curvefit/run_log.h"

#include "curvefit/alert.h"
#include "curvefit/formula_text.h"
#include "curvefit/ranking.h"
#include "curvefit/report_text.h"
#include "platform/file.h"
#include "platform/format.h"
#include "platform/process.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr const char* log_name = "EVOTRAC5.LOG";

dos::file fit_log_file;
bool write_failed = false;

void append(std::string_view text) {
    if (!dos::write(fit_log_file.get(), text))
        write_failed = true;
}

void close_log() {
    // Closing comes first in the condition, so that the file is closed even after a failed write.
    if (dos::close(std::move(fit_log_file)) && !write_failed)
        return;
    dos::print_error(dos::format("Error writing file '%s'!\n", log_name));
    dos::exit(EXIT_FAILURE);
}

void start_log() {
    fit_log_file = fit_open_or_exit(log_name, "wb");
    write_failed = false;
    // Registered only once the file is open, so a failed opening doesn't lead to close_log.
    dos::atexit(close_log);
    append(fit_parameter_rule() + "\nEVOLUTION DETAILS \n" + fit_parameter_rule());
    append(fit_parameter_lines(dos::format("\n# individuums to create: %d", FIT_INDIVIDUAL_LIMIT)));
}

} // namespace

void fit_write_run_log(fit_population& population) {
    if (population.generation == 1)
        start_log();
    fit_individual& best = fit_best_member(population);
    append("\n\n" + fit_generation_rule() + "\n" + fit_generation_heading(population, fit_medium::log));
    // The formula is written out before fit_point_lines evaluates it, as that may change the
    // genes.
    append("\nFormula:\n" + fit_format_formula(best));
    append(fit_fitness_lines(population, fit_medium::log));
    append(fit_point_lines(best, fit_medium::log, "\n"));
}
