// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engines/modes/state.h"

namespace vantrel {

// A key whose spoken name follows the calculator's state, found by the action and value it carries.
struct ChangingKeyName {
    std::string_view action;
    std::string_view value;  // empty for a key that carries no value
    std::string name;
};

// The names that say what those keys do now: with 2nd on the trigonometric keys compute their inverses
// ("Inverse sine"), the angle-unit key names the unit in force ("Angle unit: degrees"), and the 2nd key
// says whether it is on ("Second functions, on").
std::vector<ChangingKeyName> changingKeyNames(const State& state);

// The bit readout's cells, as toggles named by the bit they stand for and its value: "Bit 5, set",
// "Bit 4, clear". `bits` is the readout's text, bit 63 first; the names follow its order.
std::vector<std::string> bitCellNames(std::string_view bits);

}  // namespace vantrel
