// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/modes/state.h"

namespace vantrel {

struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The logical window size for a mode: the calculator's own size plus room for its shadow and
// margin, and for the History panel (260 wide, 10 from the calculator) when that is open. Graphing
// mode grows by a row for each formula beyond the first.
WindowSize windowSizeFor(Mode mode, bool historyOpen, int graphFormulas = 1);

}  // namespace vantrel
