// Numbers as the screens and charts show them.
#pragma once

#include "platform/format.h"

#include <cmath>
#include <string>

// A number of more than twelve digits gets an exponent. Written out, the 309 digits of a perfect fit would
// push its formula off the screen.
inline std::string fit_screen_number(double value, int width, int decimals) {
    return dos::format(std::fabs(value) < 1e12 ? "%*.*lf" : "%*.*le", width, decimals, value);
}
