// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/RatesAddress.h"

namespace vantrel {

std::string defaultRatesBase() {
    return VANTREL_RATES_BASE_URL;
}

// Trailing slashes are dropped first, so a base ending in "/" or "//" yields the same address as
// one without.
std::string ratesRequestAddress(std::string_view base) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    return std::string(base) + "/latest?from=USD";
}

}  // namespace vantrel
