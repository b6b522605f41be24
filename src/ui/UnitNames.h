// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engines/modes/ConvertEngine.h"

namespace vantrel {

// A unit by its full name, as a screen reader says it: "CM" is "Centimetres", "FT²" "Square feet".
// A code the table does not know (a currency that only a rates refresh brought) is its own name.
std::string spokenUnitName(std::string_view code);

// The converter's result as it is said: the amount and the unit's full name ("0.3937 Feet").
std::string spokenResult(const ConvertView& view);

}  // namespace vantrel
