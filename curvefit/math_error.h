// The math-error hook, which lets a run go on through overflows and underflows without a word.
#pragma once

enum class fit_math_error_kind { domain = 1, singularity, overflow, underflow, total_loss, partial_loss };

struct fit_math_error {
    fit_math_error_kind kind;
    const char* name; // of the function that failed
    double first_argument;
    double second_argument; // 0.0 if the function has only one
    double result;
};

// True if it has replaced the result. For any error but overflow and underflow it prints a message and
// waits for a key.
bool fit_handle_math_error(fit_math_error& error);

// Gives the result that a failed call is to return. If the configuration has the hook and that can't mend
// the error, it is also reported on standard error and in errno.
double fit_raise_math_error(fit_math_error error);
