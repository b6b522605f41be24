// SPDX-License-Identifier: GPL-3.0-or-later
// What a redraw puts on the 300 by 300 surface: the fixed fill and mid lines, and the curve sampled at
// 301 places, with the pen lifted wherever a sample fails or is not finite.
#include <gtest/gtest.h>

#include "tests/TestNames.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engines/modes/GraphingEngine.h"

namespace vantrel {
namespace {

struct GraphPlot : testing::Test {
    HistoryList history;
    GraphingEngine engine{history};
    GraphPlot() { engine.init(); }

    void set(std::string_view left, std::string_view right) {
        engine.setFieldText(GraphField::EqLeft, left);
        engine.setFieldText(GraphField::EqRight, right);
    }
    void setBounds(std::string_view xMin, std::string_view xMax, std::string_view yMin,
                   std::string_view yMax) {
        engine.setFieldText(GraphField::XMin, xMin);
        engine.setFieldText(GraphField::XMax, xMax);
        engine.setFieldText(GraphField::YMin, yMin);
        engine.setFieldText(GraphField::YMax, yMax);
    }
    const std::vector<std::vector<Point>>& curve() const { return engine.view().drawing->curve; }
};

// The sample numbers p (0 to 300) at which each piece starts and ends.
using Spans = std::vector<std::pair<int, int>>;

Spans spansOf(const std::vector<std::vector<Point>>& curve, bool xFunction) {
    Spans spans;
    for (const auto& piece : curve) {
        const Point& first = piece.front();
        const Point& last = piece.back();
        spans.emplace_back(static_cast<int>(xFunction ? first.y : first.x),
                           static_cast<int>(xFunction ? last.y : last.x));
        EXPECT_EQ(piece.size(), static_cast<std::size_t>(spans.back().second - spans.back().first + 1))
            << "a piece holds every sample between its ends";
    }
    return spans;
}

TEST_F(GraphPlot, FillAndDashedMidLinesAreFixedWhateverTheBounds) {
    setBounds("0", "3", "100", "200");
    engine.plot();
    const Drawing& d = *engine.view().drawing;
    EXPECT_EQ(d.width, 300);
    EXPECT_EQ(d.height, 300);
    ASSERT_EQ(d.guides.size(), 2u);
    EXPECT_EQ(d.guides[0].from, (Point{0, 150}));
    EXPECT_EQ(d.guides[0].to, (Point{300, 150}));
    EXPECT_EQ(d.guides[1].from, (Point{150, 0}));
    EXPECT_EQ(d.guides[1].to, (Point{150, 300}));
    EXPECT_EQ(d.guideStyle.kind, StrokeKind::Guide);
    EXPECT_EQ(d.guideStyle.lineWidth, 2);
    EXPECT_EQ(d.guideStyle.dash, (std::vector<double>{4, 4}));
    EXPECT_EQ(d.curveStyle.kind, StrokeKind::Curve);
    EXPECT_EQ(d.curveStyle.lineWidth, 2);
    EXPECT_TRUE(d.curveStyle.dash.empty());
    EXPECT_EQ(engine.view().plotCount, 1);
}

TEST_F(GraphPlot, DefaultGraphSamplesEveryFifteenthOfAUnit) {
    engine.plot();
    ASSERT_EQ(curve().size(), 1u);
    const auto& points = curve()[0];
    ASSERT_EQ(points.size(), 301u);
    EXPECT_EQ(points[150], (Point{150, 150}));  // p = 150 is exactly x = 0
    for (int p : {0, 1, 15, 77, 299, 300}) {
        const double x = -10 + (p / 300.0) * 20;
        const double y = std::sin(x) * x;
        EXPECT_EQ(points[p].x, p);
        EXPECT_DOUBLE_EQ(points[p].y, 300 - ((y + 10) / 20) * 300) << p;
    }
}

TEST_F(GraphPlot, XFunctionRunsFromTheTopEdgeDown) {
    set("x", "y/2");
    setBounds("-10", "10", "-4", "8");
    engine.plot();
    ASSERT_EQ(curve().size(), 1u);
    const auto& points = curve()[0];
    ASSERT_EQ(points.size(), 301u);
    EXPECT_EQ(points[0], (Point{((4 + 10) / 20.0) * 300, 0}));       // y = 8 at the top
    EXPECT_EQ(points[300], (Point{((-2 + 10) / 20.0) * 300, 300}));  // y = -4 at the bottom
    EXPECT_EQ(points[150], (Point{((1 + 10) / 20.0) * 300, 150}));
}

TEST_F(GraphPlot, EmptyRectangleIsWidenedForTheDrawingOnly) {
    set("y", "x");
    setBounds("5", "5", "3", "-2");  // x from 5 to 6, y from 3 to 4
    engine.plot();
    ASSERT_EQ(curve().size(), 1u);
    const auto& points = curve()[0];
    EXPECT_EQ(points[0], (Point{0, 300 - ((5 - 3) / 1.0) * 300}));
    EXPECT_EQ(points[300], (Point{300, 300 - ((6 - 3) / 1.0) * 300}));
    EXPECT_EQ(engine.view().xMax, "5");  // the fields keep their texts

    set("x", "3.5");
    engine.plot();
    EXPECT_EQ(curve()[0][0], (Point{-450, 0}));  // left of the surface: still drawn, cut at the edge
}

TEST_F(GraphPlot, EmptyOrUnreadableBoundsCountAsTheirDefaults) {
    set("y", "x");
    setBounds("", "", "", "");
    engine.plot();
    ASSERT_EQ(curve().size(), 1u);
    EXPECT_EQ(curve()[0][0], (Point{0, 300}));
    EXPECT_EQ(curve()[0][300], (Point{300, 0}));
}

struct OrientationCase {
    std::string_view left;
    bool xFunction;
};

TEST_F(GraphPlot, OnlyALeftSideOfXMakesAnXFunction) {
    const OrientationCase cases[] = {
        {"x", true},  {"X", true}, {" x ", true},   {"\tX\u00A0", true}, {"y", false},
        {"Y", false}, {"", false}, {"f(x)", false}, {"xx", false},       {"x =", false},
    };
    // "y" draws only as a formula of y, "x" only as one of x.
    for (const auto& c : cases) {
        set(c.left, "y");
        engine.plot();
        EXPECT_EQ(curve().size(), c.xFunction ? 1u : 0u) << '"' << c.left << '"';
        set(c.left, "x");
        engine.plot();
        EXPECT_EQ(curve().size(), c.xFunction ? 0u : 1u) << '"' << c.left << '"';
    }
}

// Which samples draw, for formulas as users type them, over the default rectangle.
struct PenCase {
    std::string_view left;
    std::string_view right;
    Spans spans;
};

class GraphPen : public GraphPlot, public testing::WithParamInterface<PenCase> {};

TEST_P(GraphPen, LiftsAtFailedAndInfiniteSamples) {
    set(GetParam().left, GetParam().right);
    engine.plot();
    EXPECT_EQ(spansOf(curve(), GetParam().left == "x"), GetParam().spans)
        << GetParam().left << " = " << GetParam().right;
}

const Spans kAll{{0, 300}};
const Spans kNone{};

INSTANTIATE_TEST_SUITE_P(
    Formulas, GraphPen,
    testing::Values(PenCase{"y", "1/x", {{0, 149}, {151, 300}}},  // 1/0 is Infinity
                    PenCase{"y", "ln(x)", {{151, 300}}}, PenCase{"y", "Math.sqrt(x)", {{150, 300}}},
                    PenCase{"y", "log(100)", kAll}, PenCase{"y", "tan(x)", {{0, 32}, {33, 79}, {80, 126}, {127, 173}, {174, 220}, {221, 267}, {268, 300}}},  // lifted at each pole
                    PenCase{"y", "e^x", kAll}, PenCase{"y", "pi*x", kAll}, PenCase{"y", "x^2", kAll},
                    PenCase{"y", "-(x^2)", kAll}, PenCase{"y", "(-x)^2", kAll}, PenCase{"y", "-x^2", kNone},
                    PenCase{"y", "2x", kAll}, PenCase{"y", "10x", kAll}, PenCase{"y", "3.5X", kAll},
                    PenCase{"y", "2(x)", kNone}, PenCase{"y", "x2", kNone}, PenCase{"y", "xx", kNone},
                    PenCase{"y", "2 x", kNone}, PenCase{"y", "2e3", kNone}, PenCase{"y", "exp(x)", kNone},
                    PenCase{"y", "asin(x)", {{135, 165}}}, PenCase{"y", "Math.sin(x)", kNone},
                    PenCase{"y", "Math.sinh(x)", kAll},  // off the surface beyond |x| = 3, still drawn
                    PenCase{"y", "Math.random()", kAll}, PenCase{"y", "", kNone}, PenCase{"y", "sin(", kNone},
                    PenCase{"y", "Math.max(x)", kNone},  // the variable is replaced inside words too
                    PenCase{"y", "1/(x-5)", {{0, 224}, {226, 300}}}, PenCase{"x", "y^2", kAll},
                    // A pole between two samples lifts the pen; a steep line across the surface does not.
                    PenCase{"y", "1/(x-0.03)", {{0, 150}, {151, 300}}}, PenCase{"y", "10000x+500", kAll},
                    PenCase{"x", "1/(y-0.03)", {{0, 149}, {150, 300}}},
                    PenCase{"x", "1/y", {{0, 149}, {151, 300}}}, PenCase{"x", "sin(x)*x", kNone}),
    NAME_CASES_BY(c.left, c.right));

TEST_F(GraphPlot, RedrawReplacesTheCurve) {
    set("y", "1/x");
    engine.plot();
    ASSERT_EQ(curve().size(), 2u);
    set("y", "");
    engine.plot();
    EXPECT_TRUE(curve().empty());
    EXPECT_EQ(engine.view().plotCount, 2);
}

TEST_F(GraphPlot, HugeValuesThatCannotBePlacedLiftThePen) {
    // Finite samples whose place on the surface overflows: beyond |x| = 1.19 here.
    set("y", "x*10^307");
    engine.plot();
    EXPECT_EQ(spansOf(curve(), false), (Spans{{133, 167}}));
    // Bounds so large that min + 1 is min: the span is zero and no sample can be placed.
    set("y", "x");
    setBounds("-10", "10", "1e300", "1e300");
    engine.plot();
    EXPECT_TRUE(curve().empty());
}

}  // namespace
}  // namespace vantrel
