/*
 * Wraps the standard math functions so that an unusable result goes to fit_raise_math_error, whose
 * return value then takes its place. Each function computes first and checks afterwards:
 * exponential and power by magnitude, sine and cosine by the size of the angle, logarithm and root
 * by whether the result is finite.
 */
#include "curvefit/checked_math.h"

#include "curvefit/math_error.h"

#include <cmath>
#include <limits>

namespace {

using kind = fit_math_error_kind;

// From here on not even the whole part of an angle is exact.
constexpr double meaningless_angle = 0x1p53;

struct call {
    const char* name;
    double first_argument;
    double second_argument = 0.0;
};

double raise(kind error, const call& failed, double result) {
    return fit_raise_math_error({error, failed.name, failed.first_argument, failed.second_argument, result});
}

// The root of -1 is NaN and so a domain error; exp(1000) is infinite and so an overflow.
double check_finite(const call& made, double result) {
    if (std::isfinite(result))
        return result;
    return raise(std::isnan(result) ? kind::domain : kind::overflow, made, result);
}

// An exact 0 counts as underflow too, as from exp(-1000). NaN fails this comparison and is left to
// check_finite.
double check_magnitude(const call& made, double result) {
    if (std::fabs(result) < std::numeric_limits<double>::min())
        return raise(kind::underflow, made, result);
    return check_finite(made, result);
}

// A NaN angle fails the comparison and is reported as a total loss.
double check_angle(const call& made, double result) {
    return std::fabs(made.first_argument) < meaningless_angle ? result
                                                              : raise(kind::total_loss, made, result);
}

} // namespace

double fit_exp(double x) { return check_magnitude({"exp", x}, std::exp(x)); }

// The logarithm of 0 is minus infinity, which check_finite would call an overflow, so 0 is tested
// first.
double fit_log(double x) {
    const double result = std::log(x);
    return x == 0.0 ? raise(kind::singularity, {"log", x}, result) : check_finite({"log", x}, result);
}

double fit_pow(double base, double exponent) {
    return check_magnitude({"pow", base, exponent}, std::pow(base, exponent));
}

double fit_sqrt(double x) { return check_finite({"sqrt", x}, std::sqrt(x)); }

double fit_sin(double x) { return check_angle({"sin", x}, std::sin(x)); }

double fit_cos(double x) { return check_angle({"cos", x}, std::cos(x)); }
