// The operators from which exprfit, sigmafit and chainfit build their formulas.
#pragma once

#include "curvefit/config.h"

#include <cstdint>

enum class fit_validity { valid, invalid };

// The entry for an operator gene; null if the code is beyond the configuration's table.
const fit_operator_entry* fit_find_operator(std::uint8_t code);

// Applies an operator gene to the running value y. An operator that is invalid for this y, such as the
// logarithm of a negative number, leaves y as it is. So does an unknown code, which prints a message and
// counts as valid.
fit_validity fit_apply_operator(double& y, std::uint8_t code, double operand = 0.0);

// Says, with the bell, that an unknown code was met.
void fit_alert_wrong_operator();
