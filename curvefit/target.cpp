#include "curvefit/target.h"

#include "curvefit/checked_math.h"

#include <algorithm>

std::array<double, fit_max_point_lines> fit_target_values;

void fit_reset_targets() {
    fit_target_values = {};
    std::ranges::copy(fit_active.built_in_targets, fit_target_values.begin());
}

double fit_target_function(double x) { return 1.0 / (fit_exp(fit_active.logistic_midpoint - x) + 1.0); }

double fit_target_at(int x) {
    if (fit_active.target_source == fit_target_source::logistic_curve)
        return fit_target_function(x);
    return fit_target_values[x - 1];
}
