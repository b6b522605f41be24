// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vantrel {

// A number as the main display shows a result: it keeps to 12 characters where it can; longer fractions
// are cut to ten significant digits, longer whole numbers take the exponent form when
// wholeNumbersToExponent is set.
std::string shortResult(double value, bool wholeNumbersToExponent);

}  // namespace vantrel
