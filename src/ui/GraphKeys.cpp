// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GraphKeys.h"

#include "engines/modes/GraphViewport.h"

namespace vantrel {

namespace {

// Shift with an arrow pans by a tenth of the visible span.
constexpr double kPanStep = 0.1;
// Page Up and Page Down step the trace by this many samples.
constexpr int kPageSteps = 10;

using Kind = GraphKeyMove::Kind;

// With Shift only the arrows count; Shift with any other key gives none, so it neither zooms,
// resets nor types into a jump.
std::optional<GraphKeyMove> panMove(Key key) {
    // The fields are given in order: kind, amount, right, up, typed.
    if (key == NamedKey::Left) return GraphKeyMove{Kind::Pan, 0, -kPanStep, 0, 0};
    if (key == NamedKey::Right) return GraphKeyMove{Kind::Pan, 0, kPanStep, 0, 0};
    if (key == NamedKey::Up) return GraphKeyMove{Kind::Pan, 0, 0, kPanStep, 0};
    if (key == NamedKey::Down) return GraphKeyMove{Kind::Pan, 0, 0, -kPanStep, 0};
    return std::nullopt;
}

// "e", "E" and "+" count only while a jump is being typed, so a "+" outside one still zooms; "-"
// always starts a number, so while tracing it never zooms out.
bool startsOrExtendsNumber(char32_t c, bool typingJump) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           (typingJump && (c == 'e' || c == 'E' || c == '+'));
}

}  // namespace

// Shift is checked first and the named keys before any character, so a shifted arrow pans instead
// of stepping the trace.
std::optional<GraphKeyMove> graphKeyMove(Key key, bool shift, bool tracing, bool typingJump) {
    if (shift) return panMove(key);
    if (key == NamedKey::Left) return GraphKeyMove{Kind::TraceStep, -1};
    if (key == NamedKey::Right) return GraphKeyMove{Kind::TraceStep, 1};
    // Page Down steps backwards, to the left, by ten.
    if (key == NamedKey::PageDown) return GraphKeyMove{Kind::TraceStep, -kPageSteps};
    if (key == NamedKey::PageUp) return GraphKeyMove{Kind::TraceStep, kPageSteps};
    if (key == NamedKey::Home) return GraphKeyMove{Kind::TraceEnd, 0};
    if (key == NamedKey::End) return GraphKeyMove{Kind::TraceEnd, 1};
    if (key == NamedKey::Up) return GraphKeyMove{Kind::TraceCurve, -1};
    if (key == NamedKey::Down) return GraphKeyMove{Kind::TraceCurve, 1};
    // Outside a typed jump Backspace gives none and keeps its meaning elsewhere.
    if (key == NamedKey::Backspace && typingJump) return GraphKeyMove{Kind::TraceErase};
    const auto character = key.character();
    if (!character) return std::nullopt;
    const char32_t c = *character;
    // "0" resets the view unless it continues a number being typed ("10", "0.5" as ".5").
    if (c == '0' && !typingJump) return GraphKeyMove{Kind::Reset};
    // When tracing, digits, ".", "-" and the exponent characters go to the jump instead of
    // zooming.
    if (tracing && startsOrExtendsNumber(c, typingJump))
        return GraphKeyMove{Kind::TraceType, 0, 0, 0, static_cast<char>(c)};
    if (c == '+') return GraphKeyMove{Kind::ZoomIn};
    if (c == '-') return GraphKeyMove{Kind::ZoomOut};
    return std::nullopt;
}

// All eight combinations of Shift, tracing and typing are tried, so the cost is constant.
bool graphTakes(Key key) {
    for (const bool shift : {false, true})
        for (const bool tracing : {false, true})
            for (const bool typingJump : {false, true})
                if (graphKeyMove(key, shift, tracing, typingJump)) return true;
    return false;
}

void applyGraphKeyMove(GraphingEngine& graph, const GraphKeyMove& move) {
    switch (move.kind) {
        case Kind::TraceStep:
            graph.traceStep(move.amount);
            break;
        case Kind::TraceEnd:
            // An amount of 1 goes to the last sample, any other to the first.
            graph.traceToEnd(move.amount == 1);
            break;
        case Kind::TraceCurve:
            graph.traceCurve(move.amount);
            break;
        case Kind::TraceType:
            graph.traceType(move.typed);
            break;
        case Kind::TraceErase:
            graph.traceErase();
            break;
        case Kind::ZoomIn:
            // Zooming in and out pass reciprocal factors of the same step.
            graph.zoom(1 / kZoomStep);
            break;
        case Kind::ZoomOut:
            graph.zoom(kZoomStep);
            break;
        case Kind::Pan:
            graph.pan(move.right, move.up);
            break;
        case Kind::Reset:
            graph.resetView();
            break;
    }
}

}  // namespace vantrel
