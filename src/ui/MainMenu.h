// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>

#include "engines/modes/state.h"
#include "ui/Actions.h"

namespace vantrel {

// The main menu's items, top to bottom as the page shows them: the five modes, "History", "Keep History".
// The keyboard moves through them by their place here.
std::span<const Action> mainMenuItems();

// The place of a mode's item.
std::size_t mainMenuItemOf(Mode mode);

}  // namespace vantrel
