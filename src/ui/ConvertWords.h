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
// What a screen reader calls each box: the category box by its label, as its text says the category;
// a unit box shows only the unit's code, so its name says the unit in full: "From unit, Centimetres".
// A unit box with no unit yet is named by its label alone.
std::string selectBoxSpokenName(const ConvertView& view, SelectBox box);
// Each row writes its amount with its unit's code: "3×4 CM", "12.5 FT".
std::string inText(const ConvertView& view);
std::string outText(const ConvertView& view);
// Rates more than this many days old say their age.
inline constexpr int kRatesOldAfterDays = 7;

// "Updating…" while a rates request runs; otherwise "Built-in rates" until rates were fetched (in this
// run or one before it), then "Rates of 2026-12-15" (the day the service named, or "Rates of an unknown
// date"), with " · 9 days old" past a week and " · offline" when the last request failed:
// "Rates of 2026-12-07 · 9 days old · offline", "Built-in rates · offline".
std::string ratesNote(const ConvertView& view);

}  // namespace vantrel
