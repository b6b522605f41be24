#include "ui/GraphPointerInput.h"

#include "engines/modes/GraphViewport.h"

namespace vantrel {

void applyGraphPointer(GraphingEngine& graph, const GraphPointer& pointer) {
    const double across = pointer.x / pointer.width;
    const double down = pointer.y / pointer.height;
    switch (pointer.kind) {
        case GraphPointer::Kind::Move:
            graph.traceNearest({across * GraphingEngine::kSurfaceSize, down * GraphingEngine::kSurfaceSize});
            break;
        case GraphPointer::Kind::Leave:
            graph.endTrace();
            break;
        case GraphPointer::Kind::Wheel:
            if (pointer.deltaY != 0) graph.zoom(pointer.deltaY < 0 ? 1 / kZoomStep : kZoomStep, across, down);
            break;
        case GraphPointer::Kind::Drag:
            // The plane moves with the pointer: dragging right shows what lay to the left.
            if (pointer.dx != 0 || pointer.dy != 0)
                graph.pan(-pointer.dx / pointer.width, pointer.dy / pointer.height);
            break;
    }
}

}  // namespace vantrel
