/*
 * Gives the launcher a callback that runs fit_main with sinefit_config.
 */
#include "curvefit/configurations.h"
#include "curvefit/program.h"
#include "platform/host/launcher.h"

int main() {
    pc::launch("sinefit", [] { return fit_main(sinefit_config); });
}
