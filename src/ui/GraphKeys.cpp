#include "ui/GraphKeys.h"

#include "engines/modes/GraphViewport.h"

namespace vantrel {

namespace {

constexpr double kPanStep = 0.1;
constexpr int kPageSteps = 10;

using Kind = GraphKeyMove::Kind;

std::optional<GraphKeyMove> panMove(std::string_view key) {
    if (key == "ArrowLeft") return GraphKeyMove{Kind::Pan, 0, -kPanStep, 0, 0};
    if (key == "ArrowRight") return GraphKeyMove{Kind::Pan, 0, kPanStep, 0, 0};
    if (key == "ArrowUp") return GraphKeyMove{Kind::Pan, 0, 0, kPanStep, 0};
    if (key == "ArrowDown") return GraphKeyMove{Kind::Pan, 0, 0, -kPanStep, 0};
    return std::nullopt;
}

bool startsOrExtendsNumber(char c, bool typingJump) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || (typingJump && (c == 'e' || c == 'E' || c == '+'));
}

}  // namespace

std::optional<GraphKeyMove> graphKeyMove(std::string_view key, bool shift, bool tracing, bool typingJump) {
    if (shift) return panMove(key);
    if (key == "ArrowLeft") return GraphKeyMove{Kind::TraceStep, -1};
    if (key == "ArrowRight") return GraphKeyMove{Kind::TraceStep, 1};
    if (key == "PageDown") return GraphKeyMove{Kind::TraceStep, -kPageSteps};
    if (key == "PageUp") return GraphKeyMove{Kind::TraceStep, kPageSteps};
    if (key == "Home") return GraphKeyMove{Kind::TraceEnd, 0};
    if (key == "End") return GraphKeyMove{Kind::TraceEnd, 1};
    if (key == "ArrowUp") return GraphKeyMove{Kind::TraceCurve, -1};
    if (key == "ArrowDown") return GraphKeyMove{Kind::TraceCurve, 1};
    if (key == "Backspace" && typingJump) return GraphKeyMove{Kind::TraceErase};
    if (key.size() != 1) return std::nullopt;
    const char c = key[0];
    // "0" resets the view unless it continues a number being typed ("10", "0.5" as ".5").
    if (c == '0' && !typingJump) return GraphKeyMove{Kind::Reset};
    if (tracing && startsOrExtendsNumber(c, typingJump)) return GraphKeyMove{Kind::TraceType, 0, 0, 0, c};
    if (c == '+') return GraphKeyMove{Kind::ZoomIn};
    if (c == '-') return GraphKeyMove{Kind::ZoomOut};
    return std::nullopt;
}

const std::vector<std::string>& graphFocusKeys() {
    static const std::vector<std::string> keys{"ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "PageUp",
                                               "PageDown",  "Home",       "End",     "+",         "-",
                                               ".",         "0",          "1",       "2",         "3",
                                               "4",         "5",          "6",       "7",         "8",
                                               "9",         "e",          "E",       "Backspace"};
    return keys;
}

void applyGraphKeyMove(GraphingEngine& graph, const GraphKeyMove& move) {
    switch (move.kind) {
        case Kind::TraceStep:
            graph.traceStep(move.amount);
            break;
        case Kind::TraceEnd:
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
