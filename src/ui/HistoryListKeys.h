// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>

#include "ui/Key.h"

namespace vantrel {

// The History list as the keyboard finds it while it holds the focus. Unlike a drop-down it is never
// closed: while the panel shows, its entries are there to move through.
struct HistoryListState {
    std::optional<std::size_t> highlight;  // the entry the arrow keys have reached (0 = newest)
    std::optional<std::size_t> selected;   // the entry a click or Space selected
    std::size_t count = 0;
};

// What a key does to the History list that holds the focus.
struct HistoryListStep {
    enum class Kind {
        Highlight,  // move the highlight to the entry at index
        Select,     // select the entry at index, as a click on it does
        Restore,    // select the entry at index and put it back into the calculator, as "Restore" does;
                    // the keyboard then goes back to the calculator
        Leave,      // the highlight goes: Escape hands the keyboard back to the calculator, Tab moves on
        Stay,       // the key is the list's, but there is nothing to do (an empty list)
    };
    Kind kind = Kind::Stay;
    std::size_t index = 0;
    friend bool operator==(const HistoryListStep&, const HistoryListStep&) = default;
};

// None: the key is not the list's, and the calculator takes it as from anywhere else (typing, and
// Escape while nothing is highlighted, which is AC). The arrow keys, Home and End move the highlight,
// stopping at either end; with nothing highlighted the first arrow, Enter or Space reach the selected
// entry, or the newest. Space selects the highlighted entry, Enter restores it; Escape and Tab leave.
std::optional<HistoryListStep> historyListKey(Key key, const HistoryListState& state);

}  // namespace vantrel
