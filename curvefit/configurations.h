// The five curve fitters.
#pragma once

#include "curvefit/config.h"

// Fits four nested operators to nine built-in points.
extern const fit_config exprfit_config;

// Fits a straight line and eight sines to a point file that the user names.
extern const fit_config sinefit_config;

// Fits a sum of ten powers of x to the point file kn13146.xyd.
extern const fit_config powerfit_config;

// Fits a list of ten operators with whole operands to a logistic curve.
extern const fit_config sigmafit_config;

// Fits a chain of fifteen operators without operands to a logistic curve.
extern const fit_config chainfit_config;
