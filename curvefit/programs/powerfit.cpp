/*
 * Gives the launcher a callback that runs fit_main with powerfit_config.
 */
#include "curvefit/configurations.h"
#include "curvefit/program.h"
#include "platform/host/launcher.h"

int main() {
    pc::launch("powerfit", [] { return fit_main(powerfit_config); });
}
