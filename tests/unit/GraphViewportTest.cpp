// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom and pan arithmetic: the point under the pointer stays put, the limits hold however often the
// wheel turns, and the bound fields get short texts.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/modes/GraphViewport.h"

namespace vantrel {
namespace {

double span(double min, double max) {
    return max - min;
}

TEST(GraphViewport, ZoomKeepsThePointUnderThePointer) {
    const GraphBounds b{-10, 10, -5, 15};
    struct Case {
        double factor, across, down;
    };
    for (const Case c : {Case{0.8, 0.5, 0.5}, Case{1.25, 0.1, 0.9}, Case{0.5, 0, 1}, Case{2, 1, 0}}) {
        const GraphBounds z = zoomAbout(b, c.factor, c.across, c.down);
        // The plane point at (across, down) of the surface, before and after; y grows upward.
        EXPECT_NEAR(b.xMin + c.across * span(b.xMin, b.xMax), z.xMin + c.across * span(z.xMin, z.xMax), 1e-12);
        EXPECT_NEAR(b.yMax - c.down * span(b.yMin, b.yMax), z.yMax - c.down * span(z.yMin, z.yMax), 1e-12);
        EXPECT_NEAR(span(z.xMin, z.xMax), 20 * c.factor, 1e-12);
        EXPECT_NEAR(span(z.yMin, z.yMax), 20 * c.factor, 1e-12);
    }
}

TEST(GraphViewport, ZoomAndPanStayWithinTheLimits) {
    GraphBounds in = kDefaultBounds;
    GraphBounds out = kDefaultBounds;
    for (int i = 0; i < 400; ++i) {
        in = zoomAbout(in, 1 / kZoomStep, 0.3, 0.7);
        out = zoomAbout(out, kZoomStep, 0.9, 0.1);
    }
    // Near x = -2 a difference of two bounds is exact only to about 1e-16.
    EXPECT_NEAR(span(in.xMin, in.xMax), kNarrowestSpan, 1e-15);
    EXPECT_NEAR(span(in.yMin, in.yMax), kNarrowestSpan, 1e-15);
    EXPECT_DOUBLE_EQ(span(out.xMin, out.xMax), kWidestSpan);
    for (double bound : {out.xMin, out.xMax, out.yMin, out.yMax}) EXPECT_LE(std::abs(bound), kFarthestBound);

    GraphBounds far = kDefaultBounds;
    for (int i = 0; i < 2000; ++i) far = panBy(zoomAbout(far, kZoomStep, 0.5, 0.5), 1, -1);
    EXPECT_LE(far.xMax, kFarthestBound);
    EXPECT_GE(far.yMin, -kFarthestBound);
    EXPECT_LT(far.xMin, far.xMax);
}

TEST(GraphViewport, PanMovesByFractionsOfTheSpans) {
    const GraphBounds p = panBy({-10, 10, 0, 4}, 0.1, -0.5);
    EXPECT_EQ(p, (GraphBounds{-8, 12, -2, 2}));
}

TEST(GraphViewport, BoundTextsAreRoundedToATenThousandthOfTheSpan) {
    struct Case {
        GraphBounds bounds;
        std::array<std::string, 4> texts;
    };
    const Case cases[] = {
        {{-10, 10, -10, 10}, {"-10", "10", "-10", "10"}},
        {{-7.37640000001, 8.62359999999, -0.000123456789, 0.0001}, {"-7.376", "8.624", "-0.00012346", "0.0001"}},
        {{1e-9, 2e-9, 5e11, 1e12}, {"1e-9", "2e-9", "500000000000", "1000000000000"}},
        {{-0.00001, 20, -1, 1}, {"0", "20", "-1", "1"}},  // never "-0"
    };
    for (const auto& c : cases) EXPECT_EQ(boundTexts(c.bounds), c.texts);
}

}  // namespace
}  // namespace vantrel
