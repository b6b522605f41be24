#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/modes/GraphingEngine.h"

namespace vantrel {

// What a key does while the graph itself holds the keyboard focus.
struct GraphKeyMove {
    enum class Kind { TraceStep, TraceEnd, TraceCurve, TraceType, TraceErase, ZoomIn, ZoomOut, Pan, Reset };
    Kind kind = Kind::TraceStep;
    int amount = 0;   // TraceStep: samples (right positive); TraceEnd: 1 the last, 0 the first; TraceCurve: ±1
    double right = 0;  // Pan: fractions of the spans
    double up = 0;
    char typed = 0;  // TraceType
};

// Left and right step the trace (Page Up and Page Down by ten, Home and End to the ends), up and down
// choose the curve, Shift with an arrow pans by a tenth, "+" and "-" zoom about the centre and "0"
// resets the view. While tracing, a number typed (digits, ".", "-", an exponent) jumps the trace instead;
// its "0" resets the view only as its first key.
// None: the key means what it means elsewhere (Enter plots, Escape clears, ...).
std::optional<GraphKeyMove> graphKeyMove(std::string_view key, bool shift, bool tracing, bool typingJump);

// The keys the graph takes from the page while it holds the focus (arrows would scroll the page).
const std::vector<std::string>& graphFocusKeys();

void applyGraphKeyMove(GraphingEngine& graph, const GraphKeyMove& move);

}  // namespace vantrel
