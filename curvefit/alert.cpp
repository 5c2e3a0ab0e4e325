/*
 * Reports trouble on the console. When a file can't be opened, it also closes the graphics and
 * ends the program, so callers need not test the file they get.
 */
#include "curvefit/alert.h"

#include "platform/bgi.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/process.h"

#include <cstdlib>

void fit_alert(std::string_view text) { con::print("\n\n\a\a" + std::string(text) + "\n\n"); }

dos::file fit_open_or_exit(const std::string& name, std::string_view mode) {
    dos::file opened = dos::fopen(utf8(name), mode);
    if (!opened) {
        fit_alert("Error opening file '" + name + "'!");
        bgi::closegraph();
        dos::exit(EXIT_FAILURE);
    }
    return opened;
}
