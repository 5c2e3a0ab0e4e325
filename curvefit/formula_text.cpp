/*
 * Turns genes into readable text, with one way of building it for each kind of formula. Nested
 * formulas wrap each operator's wording around the text so far, while lists and series write their
 * terms one after the other. The operator wordings serve as printf-style formats, so a table must
 * match the builder that uses it: the nested form passes the inner text and then the operand, the
 * list form the operand alone.
 */
#include "curvefit/formula_text.h"

#include "curvefit/genes.h"
#include "curvefit/operators.h"
#include "curvefit/series.h"
#include "platform/cp437.h"
#include "platform/format.h"

#include <optional>

namespace {

std::optional<std::string> wording_of(std::uint8_t code) {
    // The wordings contain the root sign, which has to be converted to the screen's code page.
    if (const fit_operator_entry* entry = fit_find_operator(code))
        return cp437(entry->wording);
    fit_alert_wrong_operator();
    return std::nullopt;
}

// The first pair is the innermost.
std::string nested_formula(const fit_individual& individual) {
    // Adding 2 and then taking the logarithm turns "x" into "(x+2.000000)" and then
    // "ln((x+2.000000))". A wording without %lf ignores the operand, and an unknown code leaves
    // the text as it was.
    std::string text = "x";
    for (int pair = 0; pair < FIT_FORMULA_TERMS; ++pair)
        if (const std::optional<std::string> wording =
                wording_of(individual.genes[fit_operator_position(pair)]))
            text = dos::format(wording->c_str(), text.c_str(), fit_operand_of(individual, pair));
    return "y=" + text;
}

std::string list_step(const fit_individual& individual, int pair) {
    return fit_format_word(individual.genes[fit_operator_position(pair)], fit_operand_of(individual, pair));
}

std::string sine_term(const fit_individual& individual, int index) {
    const fit_term term = fit_decode_term(individual, index);
    // The constant and the linear term show alpha only; spaces take the place of the sine.
    if (index == fit_constant_term)
        return dos::format("\n%10.5lf                              + ", term.alpha);
    if (index == fit_linear_term)
        return dos::format("\n%10.5lf * x                          + ", term.alpha);
    return dos::format("\n%10.5lf * sin(%10.5lf * x + %10.5lf) + ", term.alpha, term.beta, term.delta);
}

std::string power_term(const fit_individual& individual, int index) {
    const fit_term term = fit_decode_term(individual, index);
    return dos::format("%10.5lf * x ^ %10.5lf + ", term.alpha, term.beta);
}

std::string all_terms(const fit_individual& individual,
                      std::string (*term_text)(const fit_individual&, int)) {
    std::string text;
    // Each term brings its own separator, so the text also ends with one.
    for (int i = 0; i < FIT_FORMULA_TERMS; ++i)
        text += term_text(individual, i);
    return text;
}

} // namespace

std::string fit_format_formula(const fit_individual& individual) {
    switch (fit_active.formula_kind) {
    case fit_formula_kind::operator_formula: return nested_formula(individual);
    case fit_formula_kind::operator_list: return all_terms(individual, list_step);
    case fit_formula_kind::sine_series: return all_terms(individual, sine_term);
    case fit_formula_kind::power_series: return all_terms(individual, power_term);
    // A chain gets an empty string; its genes are worded singly by fit_format_word.
    case fit_formula_kind::operator_chain: break;
    }
    return {};
}

std::string fit_format_word(std::uint8_t code, double operand) {
    const std::optional<std::string> wording = wording_of(code);
    // For the list wording "x^%lf," an operand of 3 gives "x^3.000000,".
    return wording ? dos::format(wording->c_str(), operand) : "";
}
