// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>

#include "ui/Key.h"

namespace vantrel {

// The highlight that the keyboard moves through a list of count items (a drop-down's menu, the History
// list): Home and End go to either end; the arrow keys move one item from the highlighted one, stopping
// at either end, or, with nothing highlighted yet, reach the start item. None for every other key.
std::optional<std::size_t> movedHighlight(Key key, std::optional<std::size_t> highlight, std::size_t start,
                                          std::size_t count);

}  // namespace vantrel
