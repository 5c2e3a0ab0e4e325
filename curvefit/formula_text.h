// An individual's genes written as a formula, in code page 437. An unknown operator code is left out, and
// reported on the screen.
#pragma once

#include "curvefit/population.h"

#include <cstdint>
#include <string>

// Each term of a sine series begins with a line feed; the other kinds are one line. An operator chain has
// no such text, only a word for each gene.
std::string fit_format_formula(const fit_individual& individual);

// One step of an operator list or chain.
std::string fit_format_word(std::uint8_t code, double operand = 0.0);
