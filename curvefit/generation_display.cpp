/*
 * Shows each rated generation on the screen the user has chosen, then logs it and pauses if so
 * configured. A waiting key is handled before drawing, so it takes effect on the generation at
 * hand. Two displays exist, one with four screens and one that switches between summary and chart,
 * and each has its own selection variable. A generation shown on a chart is also copied, so that
 * its summary can be made after the run.
 */
#include "curvefit/generation_display.h"

#include "curvefit/alert.h"
#include "curvefit/fitness.h"
#include "curvefit/formula_chart.h"
#include "curvefit/history_chart.h"
#include "curvefit/ranking.h"
#include "curvefit/run_log.h"
#include "curvefit/text_screens.h"
#include "platform/bgi.h"
#include "platform/console.h"
#include "platform/key.h"
#include "platform/process.h"

#include <cctype>
#include <cstdlib>
#include <optional>

fit_screen fit_screen_mode = FIT_SCREEN_SUMMARY;
bool fit_chart_shown = false;

namespace {

// Counts on the history chart being the last screen in the enumeration.
constexpr int screen_count = FIT_SCREEN_HISTORY_CHART + 1;

// Full copies, because the run goes on to change both the population and fit_best_ever.
struct charted_generation {
    fit_population population;
    fit_individual best_ever;
};

// The generation shown last, if that was on a chart. Its summary has to wait until the run is over,
// because making one may repair genes and draw random numbers.
std::optional<charted_generation> charted;

bool chart_selected() {
    return fit_chart_shown || fit_screen_mode == FIT_SCREEN_FORMULA_CHART ||
           fit_screen_mode == FIT_SCREEN_HISTORY_CHART;
}

fit_screen screen_for(int typed) {
    switch (std::toupper(typed)) {
    case 'T': return FIT_SCREEN_SUMMARY;
    case 'G': return FIT_SCREEN_FORMULA_CHART;
    case 'D': return FIT_SCREEN_DETAILS;
    case 'F': return FIT_SCREEN_HISTORY_CHART;
    // Any other key moves on to the next screen; after the history chart (3) comes the summary
    // again, as (3 + 1) % 4 is 0.
    default: return static_cast<fit_screen>((fit_screen_mode + 1) % screen_count);
    }
}

void choose_screen(int typed) {
    if (typed == key::escape) {
        // Graphics mode has to be left before the program ends, or the terminal would stay in it.
        bgi::closegraph();
        dos::exit(EXIT_SUCCESS);
    }
    fit_screen_mode = screen_for(typed);
    con::clrscr();
}

void show_one_of_four(fit_population& population) {
    // getch would wait for a key, so it is called only when one is there.
    if (con::kbhit())
        choose_screen(con::getch());
    switch (fit_screen_mode) {
    case FIT_SCREEN_SUMMARY: fit_show_summary_screen(population); break;
    case FIT_SCREEN_FORMULA_CHART: fit_draw_formula_chart(population); break;
    case FIT_SCREEN_DETAILS: fit_show_details_screen(population); break;
    case FIT_SCREEN_HISTORY_CHART: fit_draw_history_chart(population.generation); break;
    default: fit_alert("Unknown screenmode !");
    }
}

void toggle_chart(int typed) {
    if (typed == key::escape) {
        bgi::restorecrtmode();
        dos::exit(EXIT_SUCCESS);
    }
    // Any key but Esc switches over.
    fit_chart_shown = !fit_chart_shown;
}

void show_summary_or_chart(fit_population& population) {
    if (con::kbhit())
        toggle_chart(con::getch());
    if (fit_chart_shown)
        fit_draw_formula_chart(population);
    else
        fit_show_summary_screen(population);
}

} // namespace

void fit_show_generation(fit_population& population) {
    if (fit_active.display == fit_display_kind::four_screens)
        show_one_of_four(population);
    else
        show_summary_or_chart(population);
    // Logging follows the drawing, so the log is given the population with the repairs a chart may
    // have made.
    if (fit_active.keeps_log)
        fit_write_run_log(population);
    // Without this, a generation charted earlier would still count as the last one after the user
    // has gone back to text.
    charted.reset();
    if (chart_selected())
        charted = {population, fit_best_ever};
    if (fit_active.pause_mode)
        con::getch();
}

void fit_replace_chart_by_summary() {
    if (!charted)
        return;
    // By the time a key is read, the next generation has been rated.
    fit_best_ever = charted->best_ever;
    // The rank table may describe another population by now, so the copy has to be ranked again
    // before its summary is made.
    fit_rank_population(charted->population);
    fit_show_summary_screen(charted->population);
    // A second call then does nothing.
    charted.reset();
}

void fit_reset_display() {
    fit_screen_mode = FIT_SCREEN_SUMMARY;
    fit_chart_shown = false;
    charted.reset();
}
