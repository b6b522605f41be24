// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace vantrel {

// A place on a drawing surface: origin at the top left, y growing downward.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Segment {
    Point from;
    Point to;
};

// What a stroke draws. Its colour is the page theme's for that kind, as is the surface's own.
enum class StrokeKind {
    Guide,  // the dashed lines through the middle of the surface
    Curve,  // a plotted formula, whatever its dashes
    Trace,  // the cross on the traced point
};

// How a path is stroked. The dash list holds alternating drawn and skipped lengths; empty means solid.
struct StrokeStyle {
    StrokeKind kind = StrokeKind::Curve;
    double lineWidth = 1;
    std::vector<double> dash;
};

// A curve as one path: every piece starts with a move to its first point and joins the others with
// straight lines.
struct CurveDrawing {
    std::vector<std::vector<Point>> pieces;
    StrokeStyle style;
};

// One complete picture, replayed in member order without any decisions of the renderer's own:
// fill the whole surface with the theme's paper, stroke all guides as one path, stroke the curve, then
// each further curve, then the trace mark's segments as one path.
struct Drawing {
    double width = 0;
    double height = 0;
    std::vector<Segment> guides;
    StrokeStyle guideStyle;
    std::vector<std::vector<Point>> curve;  // the pen is lifted between pieces
    StrokeStyle curveStyle;
    std::vector<CurveDrawing> furtherCurves;  // the second and third formulas'
    std::vector<Segment> traceMark;           // a small cross on the trace point; empty when none
    StrokeStyle traceStyle;
};

}  // namespace vantrel
