// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// One unit of a category: its code as the menus show it and how many of the category's base unit it is.
struct Unit {
    std::string code;
    double factor;
};

// A category's units in the order they were defined (the menus sort them, see unitMenuOrder).
using UnitTable = std::vector<Unit>;

struct UnitCategory {
    std::string_view key;    // "length"
    std::string_view label;  // "Length"
};

// The fourteen categories in the order of the category menu.
std::span<const UnitCategory> unitCategories();
const UnitCategory* findUnitCategory(std::string_view key);

// The fixed table of a category; for "currency" the fallback rates (US dollars per unit).
// An unknown key gives an empty table.
const UnitTable& fixedUnitTable(std::string_view key);

// The unit with that code, or nullptr.
const Unit* findUnit(const UnitTable& table, std::string_view code);

// The codes in menu order: compared by UTF-16 code units, a prefix first ("M" < "MI" < "MI²" < "M²").
std::vector<std::string> unitMenuOrder(const UnitTable& table);

// Whether a sorts before b when both are compared by their UTF-16 code units.
bool lessByUtf16(std::string_view a, std::string_view b);

}  // namespace vantrel
