// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "engines/modes/GraphView.h"

namespace vantrel {

// The rectangle of the plane the graph shows, and the arithmetic of zooming and panning it.
struct GraphBounds {
    double xMin = -10;
    double xMax = 10;
    double yMin = -10;
    double yMax = 10;

    friend bool operator==(const GraphBounds&, const GraphBounds&) = default;
};

inline constexpr GraphBounds kDefaultBounds{};
// Zoom and pan keep every span within these and every bound within ±kFarthestBound, so the samples
// stay distinct numbers and the surface arithmetic stays finite. Typed bounds are taken as they are.
inline constexpr double kNarrowestSpan = 1e-9;
inline constexpr double kWidestSpan = 1e12;
inline constexpr double kFarthestBound = 1e12;
// One wheel step or zoom key: a quarter closer, or a quarter farther.
inline constexpr double kZoomStep = 1.25;

// The bounds the four fields give: an empty or unreadable bound counts as its default.
GraphBounds readBounds(const GraphView& view);
// A minimum not below its maximum still draws: over one unit upward from the minimum.
GraphBounds drawableBounds(GraphBounds b);

// Scales the spans by factor (below 1 comes closer) about a point given as fractions of the surface
// (0 at the left and at the top edge), which stays where it is.
GraphBounds zoomAbout(const GraphBounds& b, double factor, double across, double down);
// Moves the view by fractions of its spans: right and up are positive.
GraphBounds panBy(const GraphBounds& b, double right, double up);

// The field texts of bounds set by zoom or pan: rounded to a ten-thousandth of the span, so the fields
// stay short and still place the view to well under a sample.
std::array<std::string, 4> boundTexts(const GraphBounds& b);

}  // namespace vantrel
