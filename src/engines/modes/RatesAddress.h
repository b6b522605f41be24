// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The rates service's base address the program is built with (the VANTREL_RATES_BASE_URL setting).
std::string defaultRatesBase();

// The one request the calculator makes of the rates service: the latest rates against the US dollar,
// "<base>/latest?from=USD". A base given with trailing slashes gives the same address.
std::string ratesRequestAddress(std::string_view base);

}  // namespace vantrel
