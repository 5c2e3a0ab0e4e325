/*
 * Gives the launcher a callback that runs fit_main with sigmafit_config.
 */
#include "curvefit/configurations.h"
#include "curvefit/program.h"
#include "platform/host/launcher.h"

int main() {
    pc::launch("sigmafit", [] { return fit_main(sigmafit_config); });
}
