/*
 * Gives the launcher a callback that runs fit_main with chainfit_config.
 */
#include "curvefit/configurations.h"
#include "curvefit/program.h"
#include "platform/host/launcher.h"

int main() {
    pc::launch("chainfit", [] { return fit_main(chainfit_config); });
}
