// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/modes/state.h"
#include "ui/Actions.h"

namespace vantrel {

// Keys kept from the focused field and from the host's own key handling. The page must decide this
// synchronously in its key handler, so it receives these lists once instead of restating the rule.
struct WithholdingTable {
    std::vector<std::string> always;            // "Enter", "=", "Escape"
    std::vector<std::string> whenNoFieldFocus;  // "/", "*", "-", "+", "^", "Backspace"
    // The keys a drop-down takes while it holds the focus; Enter and Escape are withheld anyway.
    std::vector<std::string> whenDropDownFocus;  // " ", "ArrowDown", "ArrowUp", "Home", "End"
    // The keys each other control takes while it holds the focus, by the control's name: Space on the
    // boxes, and the drop-downs' keys on the History list.
    std::map<std::string, std::vector<std::string>, std::less<>> whenControlFocus;
};
const WithholdingTable& withholdingTable();

bool isWithheld(std::string_view key, bool fieldFocused);

// The action a key press produces, if any. key is the typed character, or "Enter", "Escape", "Backspace".
// "=" is a second Enter; "^" is a power ("**"), or XOR in Programming mode.
std::optional<Action> keyAction(std::string_view key, bool fieldFocused, Mode mode, int base);

// The programmer keypad's letter keys: "A".."F" and "FF".
bool isLetterKeyValue(std::string_view value);

// A digit ("0".."9", "00") is valid when its digit is below the base; a letter ("A".."F", "FF") in base 16
// only.
bool isValidInBase(std::string_view value, int base);

}  // namespace vantrel
