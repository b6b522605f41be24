// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/modes/GraphingEngine.h"
#include "ui/Events.h"

namespace vantrel {

// The pointer over the graph: moving traces the nearest point, leaving ends the trace, the wheel zooms
// about the pointer (a step a report, whatever its size) and a drag pans the view with the pointer.
// The model keeps the grabbed place, so the page only reports where the pointer is.
void applyGraphPointer(GraphingEngine& graph, const GraphPointer& pointer);

}  // namespace vantrel
