// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "engines/modes/GraphingEngine.h"
#include "ui/Key.h"

namespace vantrel {

// What a key does while the graph itself holds the keyboard focus.
struct GraphKeyMove {
    enum class Kind { TraceStep, TraceEnd, TraceCurve, TraceType, TraceErase, ZoomIn, ZoomOut, Pan, Reset };
    Kind kind = Kind::TraceStep;
    int amount = 0;  // TraceStep: samples (right positive); TraceEnd: 1 the last, 0 the first; TraceCurve: ±1
    double right = 0;  // Pan: fractions of the spans
    double up = 0;
    char typed = 0;  // TraceType
};

// Left and right step the trace (Page Up and Page Down by ten, Home and End to the ends), up and down
// choose the curve, Shift with an arrow pans by a tenth, "+" and "-" zoom about the centre and "0"
// resets the view. While tracing, a number typed (digits, ".", "-", an exponent) jumps the trace instead;
// its "0" resets the view only as its first key.
// None: the key means what it means elsewhere (Enter plots, Escape clears, ...).
std::optional<GraphKeyMove> graphKeyMove(Key key, bool shift, bool tracing, bool typingJump);

// Whether the graph takes the key in some state of its trace, with or without Shift: the page keeps such
// a key from scrolling while the graph holds the focus.
bool graphTakes(Key key);

void applyGraphKeyMove(GraphingEngine& graph, const GraphKeyMove& move);

}  // namespace vantrel
