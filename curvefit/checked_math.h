// The math functions of the formulas. Each checks its own result and hands an error to
// fit_raise_math_error.
#pragma once

double fit_exp(double x);
double fit_log(double x);
double fit_pow(double base, double exponent);
double fit_sqrt(double x);
double fit_sin(double x);
double fit_cos(double x);
