// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/GraphCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/modes/GraphRewriter.h"
#include "engines/text/TextEdits.h"

namespace vantrel {

namespace {

// The surface coordinate across which a curve runs: y for a y-formula, x for an x-formula.
double across(const Point& p, bool xFunction) {
    return xFunction ? p.x : p.y;
}

// True only when both values lie off the surface on opposite sides, one below 0 and the other
// beyond kSurfaceSize; a value on the surface never counts.
bool leavesOnOppositeEdges(double a, double b) {
    constexpr double size = GraphFormula::kSurfaceSize;
    return (a < 0 && b > size) || (a > size && b < 0);
}

}  // namespace

bool isXFunction(std::string_view left) {
    const std::string_view side = trimWhiteSpace(left);
    return side == "x" || side == "X";
}

// xFunction_ is declared before compiled_, so it is already set when the compiled variable is
// chosen: y for an x-formula, x otherwise.
GraphFormula::GraphFormula(std::string_view left, std::string_view right)
    : xFunction_(isXFunction(left)),
      compiled_(ExpressionEvaluator::compile(GraphRewriter::rewrite(right), xFunction_ ? 'y' : 'x')) {}

std::optional<double> GraphFormula::at(double variable) const {
    const auto value = compiled_.evaluate(variable);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// t runs from 0 to 1 over the steps; an x-formula walks y from yMax down, matching the surface's
// top-down y. With xMin -10 and xMax 10, step 150 gives x = 0.
double GraphFormula::sampleVariable(int p, const GraphBounds& b) const {
    const double t = p / static_cast<double>(kLastStep);
    return xFunction_ ? b.yMax - t * (b.yMax - b.yMin) : b.xMin + t * (b.xMax - b.xMin);
}

// Inverts sampleVariable; zero-width bounds make t non-finite and give step 0, and a variable
// outside the bounds clamps to the nearer end.
int GraphFormula::nearestStep(double variable, const GraphBounds& b) const {
    const double t = xFunction_ ? (b.yMax - variable) / (b.yMax - b.yMin) : (variable - b.xMin) / (b.xMax - b.xMin);
    if (!std::isfinite(t)) return 0;
    return static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * kLastStep));
}

Point GraphFormula::surfacePoint(double variable, double value, const GraphBounds& b) const {
    if (xFunction_)
        return {((value - b.xMin) / (b.xMax - b.xMin)) * kSurfaceSize,
                ((b.yMax - variable) / (b.yMax - b.yMin)) * kSurfaceSize};
    return {((variable - b.xMin) / (b.xMax - b.xMin)) * kSurfaceSize,
            kSurfaceSize - ((value - b.yMin) / (b.yMax - b.yMin)) * kSurfaceSize};
}

std::vector<std::vector<Point>> GraphFormula::sample(const GraphBounds& b) const {
    std::vector<std::vector<Point>> pieces;
    bool penDown = false;
    double lastVariable = 0;
    double lastValue = 0;
    for (int p = 0; p <= kLastStep; ++p) {
        const double variable = sampleVariable(p, b);
        const auto value = at(variable);
        // The sample's own step on the surface is p itself, as it always was.
        Point point;
        if (value) {
            point = surfacePoint(variable, *value, b);
            (xFunction_ ? point.y : point.x) = p;
        }
        if (!value || !std::isfinite(point.x) || !std::isfinite(point.y)) {
            penDown = false;
            continue;
        }
        // A steep line such as 1000*x has its middle value between its neighbours' and stays one
        // piece; a failed middle or one outside their range lifts the pen.
        if (penDown && leavesOnOppositeEdges(across(pieces.back().back(), xFunction_), across(point, xFunction_))) {
            const auto middle = at((lastVariable + variable) / 2);
            const double low = std::min(lastValue, *value);
            const double high = std::max(lastValue, *value);
            if (!middle || *middle < low || *middle > high) penDown = false;
        }
        // A new piece can hold at most the samples still to come, so one reservation suffices.
        if (!penDown) pieces.emplace_back().reserve(kLastStep + 1 - p);
        penDown = true;
        pieces.back().push_back(point);
        lastVariable = variable;
        lastValue = *value;
    }
    return pieces;
}

}  // namespace vantrel
