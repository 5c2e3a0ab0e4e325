/*
 * Settles what a failed mathematical function returns and how much the user hears of it.
 * fit_raise_math_error passes its own copy of the error to fit_handle_math_error, which may
 * replace the result in it, and then returns that result. Without the hook the result comes back
 * just as the caller filled it in, and nothing is reported.
 */
#include "curvefit/math_error.h"

#include "curvefit/config.h"
#include "platform/console.h"
#include "platform/format.h"
#include "platform/process.h"

#include <cerrno>
#include <string>

namespace {

// A little above the smallest normal double.
constexpr double underflow_result = 2.225074e-308;

const char* name_of(fit_math_error_kind kind) {
    constexpr const char* names[] = {"DOMAIN", "SING", "OVERFLOW", "UNDERFLOW", "TLOSS", "PLOSS"};
    // The kinds count from 1, so overflow, which is 3, takes entry 2. The names must stay in the
    // order of the enumeration.
    return names[static_cast<int>(kind) - static_cast<int>(fit_math_error_kind::domain)];
}

void tell_user(const fit_math_error& error, const char* kind_name, const std::string& outcome) {
    con::print(dos::format("\n\a%s Fehler bei Berechnung von %s(%lf,%lf) !", kind_name, error.name,
                           error.first_argument, error.second_argument));
    con::print(outcome);
    con::getch();
}

bool give_up(const fit_math_error& error, const char* kind_name) {
    tell_user(error, kind_name, "\nFehler kann nicht korrigiert werden !");
    return false;
}

} // namespace

bool fit_handle_math_error(fit_math_error& error) {
    using enum fit_math_error_kind;
    switch (error.kind) {
    case overflow: error.result = FIT_HUGE; return true;
    case underflow: error.result = underflow_result; return true;
    case singularity:
        // The result is set before the message, which prints it.
        error.result = error.first_argument;
        tell_user(error, name_of(error.kind), dos::format("\nWert wird auf %lf gesetzt !", error.result));
        return true;
    case domain:
    case total_loss: return give_up(error, name_of(error.kind));
    // A partial loss ends up here too.
    default: return give_up(error, "UNBEKANNTER");
    }
}

double fit_raise_math_error(fit_math_error error) {
    if (fit_active.math_error_hook && !fit_handle_math_error(error)) {
        dos::print_error(dos::format("%s: %s error\n", error.name, name_of(error.kind)));
        errno = EDOM;
    }
    return error.result;
}
