// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <array>
#include <optional>
#include <vector>

#include "ui/Events.h"
#include "ui/Key.h"

namespace vantrel {

// Every group, in the page's order.
inline constexpr std::array kFocusGroups{FocusGroup::TitleBar,  FocusGroup::ProgControls, FocusGroup::ProgWord,
                                         FocusGroup::ProgBases, FocusGroup::ProgBits,     FocusGroup::Keypad,
                                         FocusGroup::GraphView, FocusGroup::HistoryFooter};

// Programming mode's controls, base rows and bit cells are pressed with Enter or Space, as the window's
// boxes are. The other groups hold push buttons, which Space presses by itself and on which Enter stays
// the calculator's "=", so that it calculates wherever the focus is in the keypad.
bool pressesGroupItem(FocusGroup group);

// A group's items as the keyboard finds them: laid out in rows of `columns`, in reading order, some of
// them not usable now (a greyed letter key, a bit cell above the word, a full "f+"), which the keyboard
// passes over.
struct GroupShape {
    std::size_t columns = 1;
    std::vector<bool> usable;  // one per item
    std::size_t count() const { return usable.size(); }
};

// Where an arrow key, Home or End takes the keyboard from item `at` of the group; none for every other
// key. Left and Right move along the row and Up and Down along the column, passing over items that are not
// usable and stopping at the edge; Home and End go to the first and last usable item of the row, or of the
// whole group when it is one column.
std::optional<std::size_t> movedInGroup(Key key, const GroupShape& shape, std::size_t at);

// The usable item nearest to `at`, the following ones first; `at` itself when nothing is usable.
std::size_t usableNear(const GroupShape& shape, std::size_t at);

}  // namespace vantrel
