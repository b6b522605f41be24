// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engines/modes/state.h"
#include "engines/text/HistoryTexts.h"

// Where an arithmetic or converter entry goes back to: the mode it was written from, so that "=" on the
// restored entry gives the same kind of result again, never Error or another mode's reading of it.
namespace vantrel {

// A converter entry ("2 M = 6.5617 FT") restores into Convert mode; an arithmetic entry into Basic or
// Scientific mode (the one in force when it is one of them; Scientific when the entry needs its keys).
Mode restoreMode(const RestorePlan& plan, Mode current);

}  // namespace vantrel
