// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/GraphViewport.h"

#include <algorithm>
#include <cmath>

#include "engines/text/NumberForms.h"

namespace vantrel {

namespace {

double readBound(const std::string& text, double fallback) {
    // A NaN from parseLeadingNumber falls back to the given default; any other value, infinities
    // included, is kept.
    const double value = parseLeadingNumber(text);
    return std::isnan(value) ? fallback : value;
}

// One axis: a span within the limits, kept inside ±kFarthestBound by sliding, not by squeezing.
void placeAxis(double& min, double& max, double anchor, double fraction, double span) {
    span = std::clamp(span, kNarrowestSpan, kWidestSpan);
    // The anchor stays at fraction of the axis. Zooming [-10, 10] out by 1.25 about its centre
    // gives anchor 0, fraction 0.5 and span 25, so min is -12.5 and max is 12.5.
    min = anchor - fraction * span;
    // A non-finite anchor centres the span on zero.
    if (!std::isfinite(min)) min = -span / 2;
    // The upper limit keeps max at or below kFarthestBound: min 1e12 with span 10 slides to 1e12 -
    // 10 while the span stays 10.
    min = std::clamp(min, -kFarthestBound, kFarthestBound - span);
    max = min + span;
}

std::string boundText(double value, double span) {
    // Keeps four decimals past the span's first significant digit. Span 20 gives ceil(-1.30) + 4 =
    // 3 decimals, span 0.01 gives 6, and spans from 1e4 up give 0.
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(span))) + 4, 0, 20);
    // Printing with formatFixed and reading the text back yields the rounded value, which
    // formatNumber then prints.
    const double rounded = parseLeadingNumber(formatFixed(value, decimals));
    return formatNumber(rounded == 0 ? 0.0 : rounded);  // never "-0"
}

}  // namespace

GraphBounds readBounds(const GraphView& view) {
    return {readBound(view.xMin, kDefaultBounds.xMin), readBound(view.xMax, kDefaultBounds.xMax),
            readBound(view.yMin, kDefaultBounds.yMin), readBound(view.yMax, kDefaultBounds.yMax)};
}

GraphBounds drawableBounds(GraphBounds b) {
    // Only the maximum moves, and the two are never swapped: xMin 5 with xMax 3 draws from 5 to 6.
    if (b.xMin >= b.xMax) b.xMax = b.xMin + 1;
    if (b.yMin >= b.yMax) b.yMax = b.yMin + 1;
    return b;
}

GraphBounds zoomAbout(const GraphBounds& b, double factor, double across, double down) {
    const double up = 1 - down;  // the y axis grows upward on the plane, downward on the surface
    GraphBounds z;
    const double xSpan = b.xMax - b.xMin;
    const double ySpan = b.yMax - b.yMin;
    placeAxis(z.xMin, z.xMax, b.xMin + across * xSpan, across, xSpan * factor);
    // For y the fraction counts from the bottom. With down 0, the top edge, up is 1 and the anchor
    // is yMax, so yMax stays put.
    placeAxis(z.yMin, z.yMax, b.yMin + up * ySpan, up, ySpan * factor);
    return z;
}

GraphBounds panBy(const GraphBounds& b, double right, double up) {
    GraphBounds p;
    const double xSpan = b.xMax - b.xMin;
    const double ySpan = b.yMax - b.yMin;
    // With fraction 0 the shifted minimum becomes the new minimum: right 0.1 on [-10, 10] gives
    // [-8, 12]. The spans still pass the span limits.
    placeAxis(p.xMin, p.xMax, b.xMin + right * xSpan, 0, xSpan);
    placeAxis(p.yMin, p.yMax, b.yMin + up * ySpan, 0, ySpan);
    return p;
}

std::array<std::string, 4> boundTexts(const GraphBounds& b) {
    const double xSpan = b.xMax - b.xMin;
    const double ySpan = b.yMax - b.yMin;
    // Each bound is rounded against the span of its own axis.
    return {boundText(b.xMin, xSpan), boundText(b.xMax, xSpan), boundText(b.yMin, ySpan),
            boundText(b.yMax, ySpan)};
}

}  // namespace vantrel
