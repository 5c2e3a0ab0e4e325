// What happens once a generation is rated: a key may choose the screen, the screen is drawn, and the
// generation is logged.
#pragma once

#include "curvefit/population.h"

#include <cstdint>

enum fit_screen : std::uint8_t {
    FIT_SCREEN_SUMMARY,
    FIT_SCREEN_FORMULA_CHART,
    FIT_SCREEN_DETAILS,
    FIT_SCREEN_HISTORY_CHART,
};

// The user's choice among four screens,
extern fit_screen fit_screen_mode;
// or between the summary and the chart.
extern bool fit_chart_shown;

// Takes at most one key, and waits for none unless pause mode is on. Esc ends the program. The population
// must be the one that was ranked last.
void fit_show_generation(fit_population& population);

// For the end of a run: if the last generation was shown on a chart, this shows its summary. Only a text
// screen reaches the terminal.
void fit_replace_chart_by_summary();

// Goes back to the summary, and forgets what an earlier run showed.
void fit_reset_display();
