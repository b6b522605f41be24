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
    Curve,  // the plotted formula
};

// How a path is stroked. The dash list holds alternating drawn and skipped lengths; empty means solid.
struct StrokeStyle {
    StrokeKind kind = StrokeKind::Curve;
    double lineWidth = 1;
    std::vector<double> dash;
};

// One complete picture, replayed in member order without any decisions of the renderer's own:
// fill the whole surface with the theme's paper, stroke all guides as one path, then stroke the curve
// as one path in which every piece starts with a move to its first point and joins the others with
// straight lines.
struct Drawing {
    double width = 0;
    double height = 0;
    std::vector<Segment> guides;
    StrokeStyle guideStyle;
    std::vector<std::vector<Point>> curve;  // the pen is lifted between pieces
    StrokeStyle curveStyle;
};

}  // namespace vantrel
