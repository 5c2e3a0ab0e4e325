#include "curvefit/text_screens.h"

#include "curvefit/formula_text.h"
#include "curvefit/ranking.h"
#include "curvefit/report_text.h"
#include "platform/bgi.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/format.h"

namespace {

constexpr int chain_words_per_line = 10;

void begin_text_screen() {
    bgi::restorecrtmode();
    con::gotoxy(1, 1);
}

void show_chain(const fit_individual& individual) {
    con::print("\nOperatoren:");
    for (int i = 0; i < FIT_FORMULA_TERMS; ++i) {
        if (i % chain_words_per_line == 0) {
            con::clreol();
            con::print("\n");
        }
        con::print(fit_format_word(individual.genes[i]));
    }
}

void show_formula(const fit_individual& individual) {
    const std::string text = fit_format_formula(individual);
    con::print(text.starts_with('\n') ? "\nFormula:" : "\nFormula:\n");
    con::print(text);
    con::clreol();
}

// In a window of their own, the points scroll without taking the lines above with them.
void show_points_in_window(fit_individual& individual) {
    con::window(1, fit_active.point_window_top, display::text_columns, display::text_rows);
    con::cputs(fit_point_lines(individual, fit_medium::screen, "\r\n"));
    con::window(1, 1, display::text_columns, display::text_rows);
}

const char* on_or_off(bool on) { return on ? "on" : "off"; }

} // namespace

void fit_show_summary_screen(fit_population& population) {
    fit_individual& best = fit_best_member(population);
    begin_text_screen();
    con::print(fit_generation_heading(population, fit_medium::screen));
    if (fit_active.formula_kind == fit_formula_kind::operator_chain)
        show_chain(best);
    else
        show_formula(best);
    con::print(fit_fitness_lines(population, fit_medium::screen));
    if (fit_active.point_window_top > 0)
        show_points_in_window(best);
    else
        con::print(fit_point_lines(best, fit_medium::screen, "\n"));
}

void fit_show_details_screen(const fit_population& population) {
    const int created = population.generation * FIT_POPULATION_SIZE;
    begin_text_screen();
    con::print(dos::format("EVOLUTION DETAILS of generation %d\n", population.generation));
    con::print(fit_parameter_rule());
    con::print(fit_parameter_lines(
        dos::format("\n  # individuums created: %d of %d", created, FIT_INDIVIDUAL_LIMIT)));
    con::print(dos::format("\n\n               log mode: %s", on_or_off(fit_active.keeps_log)));
    con::print(dos::format("\n             pause mode: %s", on_or_off(fit_active.pause_mode)));
    con::print("\n            autoscaling: on");
}
