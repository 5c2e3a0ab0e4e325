// A curve fitter from start to end.
#pragma once

#include "curvefit/config.h"

// Makes a configuration the active one, and forgets what an earlier run has left behind.
void fit_configure(const fit_config& config);

// Runs one whole evolution and gives the exit code.
int fit_main(const fit_config& config);
