// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/text/ResultText.h"

#include "engines/text/NumberForms.h"

namespace vantrel {

// A text without a point that still runs past 12 characters is a plain whole number of 13 to 21
// digits; exponent texts without a point are shorter.
std::string shortResult(double value, bool wholeNumbersToExponent) {
    std::string text = formatNumber(value);
    if (text.size() <= 12) return text;
    if (wholeNumbersToExponent && text.find('.') == std::string::npos) return formatExponential(value, 6);
    return trimFractionZeros(formatPrecision(value, 10));
}

}  // namespace vantrel
