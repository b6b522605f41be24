// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engines/modes/ConvertEngine.h"

// How the convert panel words the converter's facts: the boxes' triggers, the IN and OUT rows and the
// note on the rates in force.
namespace vantrel {

inline constexpr std::string_view kInLabel = "IN";
inline constexpr std::string_view kOutLabel = "OUT";

// The category's name, and "(Updating...)" after it while its rates are being refreshed.
std::string categoryTrigger(const ConvertView& view);
// A unit box names its unit's code; before the first category is listed, "...".
std::string unitTrigger(const std::string& code);
// Each row writes its amount with its unit's code: "3×4 CM", "12.5 FT".
std::string inText(const ConvertView& view);
std::string outText(const ConvertView& view);
// "Built-in rates" until a refresh succeeds, then "Rates of 2026-12-15" (the day the service named), or
// "Rates of an unknown date" when it named none.
std::string ratesNote(const ConvertView& view);

}  // namespace vantrel
