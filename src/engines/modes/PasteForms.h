// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engines/modes/state.h"

namespace vantrel {

// Rewrites the forms people copy from the calculator and elsewhere into what the mode's keys type, before
// the paste is read key by key:
//   a History text ("6×7 = 42") gives its calculation (in Convert mode the amount of "2 M = 6.56 FT");
//   outside Programming mode a comma before exactly three digits is a grouping mark and goes ("1,234.5");
//   in Scientific mode the names the keys show call their functions: "sin(30)" (in degrees "sind(30)"),
//     "sin(30°)" and "sin⁻¹(0.5)°" in degrees whatever the angle unit, "sinh(", "ln(", "log₁₀(", "√9",
//     "³√8", "e^2", and the other spellings "asin(", "log(", "exp("; in a History text, which marks
//     every angle in degrees, an unmarked "sin(" is in radians;
//   in Programming mode a "0x" (base 16) or "0o" (base 8) prefix goes.
// Anything else is left for the key-by-key reading to accept or refuse.
std::string pasteAsTyped(std::string_view text, Mode mode, int base, AngleUnit angleUnit);

}  // namespace vantrel
