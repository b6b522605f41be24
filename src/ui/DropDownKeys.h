// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>

#include "ui/Key.h"

namespace vantrel {

// A drop-down as the keyboard finds it: the main menu or a select box, with its items in menu order.
struct DropDownState {
    bool open = false;
    std::optional<std::size_t>
        highlight;            // the item the arrow keys have reached; none after a click opened it
    std::size_t current = 0;  // the item now chosen (the current mode, the current unit)
    std::size_t count = 0;
};

// What a key does to the drop-down that holds the keyboard focus.
struct DropDownStep {
    enum class Kind {
        Open,       // open it, with the item at index highlighted
        Highlight,  // move the highlight to the item at index
        Choose,     // choose the item at index; the menu then closes
        Close,      // close it, choosing nothing; the focus stays on its box
        Leave,      // Tab: close it and let the key move the focus on
    };
    Kind kind = Kind::Close;
    std::size_t index = 0;
    friend bool operator==(const DropDownStep&, const DropDownStep&) = default;
};

// None: the key is not the drop-down's, and the calculator takes it as from anywhere else. A closed
// drop-down opens with Enter, Space and the arrow keys (Alt+Down too: modifiers are not examined), at its
// current item, or at the first or last with Home and End; Escape and typing stay the calculator's.
// An open one moves its highlight with the arrow keys, Home and End (stopping at either end), chooses
// with Enter or Space and closes with Escape or Tab.
std::optional<DropDownStep> dropDownKey(Key key, const DropDownState& state);

}  // namespace vantrel
