/*
 * Gives the launcher a callback that runs fit_main with exprfit_config.
 */
#include "curvefit/configurations.h"
#include "curvefit/program.h"
#include "platform/host/launcher.h"

int main() {
    pc::launch("exprfit", [] { return fit_main(exprfit_config); });
}
