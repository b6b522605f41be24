// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engines/text/Glyphs.h"

// The entry's text rules in one place: how the drawn signs are read back, and the forms in which the
// display and the History panel show stored text.
namespace vantrel {

// "×" -> "*", "÷" -> "/": the drawn signs read back as the expression language's operators.
std::string operatorSignsToAscii(std::string_view text);

// operatorSignsToAscii, and "%" -> "/100": percent is textual, so 50% is 50/100 wherever it stands.
std::string prepareEntry(std::string_view entry);

// How the main display and the converter's IN row write an entry: "Math.PI" as "π", "Math.E" as "e",
// "*" as "×", "/" as "÷". Everything else stands as stored ("Math.random()", "%", "E", "Error").
std::string displayText(std::string_view input);

// How the History panel writes an entry's raw text: "*" as "×", "/" as "÷", nothing else (constants
// keep their names); line feeds stay line breaks.
std::string historyShownText(std::string_view raw);

}  // namespace vantrel
