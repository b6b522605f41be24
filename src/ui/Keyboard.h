// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engines/modes/state.h"
#include "ui/Actions.h"
#include "ui/Key.h"

namespace vantrel {

// What a key does on the calculator itself (from anywhere but a drop-down or a control that takes it).
enum class KeyEffect : std::uint8_t {
    Calculate,  // "=" of the current mode: calculate, calculateProg or plotGraph
    ClearAll,
    Backspace,
    Append,     // appends the key's character; a digit only where the base has it
    Power,      // "**", or in Programming mode "^", its XOR key's operator (in Graphing mode its own "^")
    HexLetter,  // a letter key A-F, in Programming mode only
    KeypadCharacter,  // a character standing for a keypad key where the mode has one: x is ×, < is X<<Y
};

// One key of the calculator's keyboard.
struct KeyRule {
    Key key;
    KeyEffect effect;
    bool fromField;  // also while a graphing field holds the focus, which otherwise takes keys as typing
    bool withheld;   // kept from the focused field and from the host's own key handling
};

// Every key the calculator's keyboard reads, in one table: the keys withheld from anywhere first, then
// those withheld where no field has the focus, then the rest.
std::span<const KeyRule> keyboardRules();

// Whether the key is kept from the field and the host; fieldFocused: a graphing field holds the focus.
bool isWithheld(Key key, bool fieldFocused);

// The action a key press produces, if any. "=" is a second Enter; "^" is a power ("**"), or XOR in
// Programming mode.
std::optional<Action> keyAction(Key key, bool fieldFocused, Mode mode, int base);

// "<" and ">" type the X<<Y and X>>Y keys, so the second character of a typed "<<" or ">>" finds its
// operator already there and adds nothing.
bool completesTypedShift(Key key, std::string_view entry);

// The programmer keypad's letter keys: "A".."F" and "FF".
bool isLetterKeyValue(std::string_view value);

// A keypad key ("7", "00", "A", "FF") is valid when each of its characters is a digit of the base.
bool isValidInBase(std::string_view value, int base);

}  // namespace vantrel
