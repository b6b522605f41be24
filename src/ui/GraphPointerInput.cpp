// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GraphPointerInput.h"

#include "engines/modes/GraphViewport.h"

namespace vantrel {

// The position is divided by the drawn size, then scaled to the engine's square surface: x 150 in
// a graph 300 wide gives half of kSurfaceSize.
void applyGraphPointer(GraphingEngine& graph, const GraphPointer& pointer) {
    const double across = pointer.x / pointer.width;
    const double down = pointer.y / pointer.height;
    const Point surface{across * GraphingEngine::kSurfaceSize, down * GraphingEngine::kSurfaceSize};
    switch (pointer.kind) {
        case GraphPointer::Kind::Move:
            graph.traceNearest(surface);
            break;
        case GraphPointer::Kind::Leave:
            graph.endTrace();
            break;
        case GraphPointer::Kind::Wheel:
            // Only the sign of deltaY matters, and a zero delta does nothing; the wheel passes
            // fractions of the graph, not surface points.
            if (pointer.deltaY != 0) graph.zoom(pointer.deltaY < 0 ? 1 / kZoomStep : kZoomStep, across, down);
            break;
        case GraphPointer::Kind::Press:
            graph.grab(surface);
            break;
        case GraphPointer::Kind::Drag:
            graph.dragTo(surface);
            break;
    }
}

}  // namespace vantrel
