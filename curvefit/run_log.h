// The run log EVOTRAC5.LOG: the parameters of the run, and then the summary of every generation.
#pragma once

#include "curvefit/population.h"

// Appends a generation. Generation 1 starts a new log, or ends the program if that can't be opened.
//
// The log is closed when the program ends, in whichever way. A failed write doesn't stop the run, but is
// reported then, on standard error and with exit code 1.
void fit_write_run_log(fit_population& population);
