// Tells ./run by its exit code whether the programs would find a display. The environment alone can't: it
// may name one that is gone.

#include "platform/host/window.h"

#include <cstdlib>

int main() { return pc::find_display() ? EXIT_SUCCESS : EXIT_FAILURE; }
