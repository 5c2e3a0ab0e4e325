// The texts that the screens and the run log share. A population must be the one that was ranked last.
#pragma once

#include "curvefit/population.h"

#include <string>
#include <string_view>

// The log has room for every digit of a huge number, and the screen doesn't.
enum class fit_medium { screen, log };

// The lines of "=" that set off the heading of a generation and that of the parameters.
std::string fit_generation_rule();
std::string fit_parameter_rule();

// The generation's number and fitness sum, and the rule under them.
std::string fit_generation_heading(const fit_population& population, fit_medium medium);

// The best, worst and average fitness, after an empty line.
std::string fit_fitness_lines(const fit_population& population, fit_medium medium);

// Formula, target and distance at every evaluation point, each line after a `line_break`. This evaluates
// the formula, which may repair it, so the text can't be kept for a second use.
std::string fit_point_lines(fit_individual& individual, fit_medium medium, std::string_view line_break);

// The parameters of the run, with the caller's own line about the number of individuals among them.
std::string fit_parameter_lines(const std::string& individuals_line);
