// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engines/text/Glyphs.h"

// The entry's text rules in one place: how the drawn signs are read back, and the forms in which the
// displays show the entry (the History's forms are in HistoryTexts.h).
namespace vantrel {

// "×" -> "*", "÷" -> "/": the drawn signs read back as the expression language's operators.
std::string operatorSignsToAscii(std::string_view text);

// operatorSignsToAscii, and "%" -> "/100": percent is textual, so 50% is 50/100 wherever it stands.
std::string prepareEntry(std::string_view entry);

// How the main display and the converter's IN row write an arithmetic entry: with the names the keys
// show ("π", "sin⁻¹(", "rand", "^"), "*" as "×" and "/" as "÷" (see shownForm).
std::string displayText(std::string_view input);

// How Programming mode writes its entry: "*" as "×" and "/" as "÷" only, since "^" is its XOR there.
std::string drawnOperatorSigns(std::string_view input);

}  // namespace vantrel
