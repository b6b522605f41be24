// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/GraphingEngine.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/modes/GraphRewriter.h"
#include "engines/text/HistoryTexts.h"
#include "engines/text/NumberForms.h"
#include "engines/text/TextEdits.h"

namespace vantrel {

namespace {

constexpr double kDefaultMin = -10;
constexpr double kDefaultMax = 10;

struct Bounds {
    double xMin;
    double xMax;
    double yMin;
    double yMax;
};

// An empty or unreadable bound counts as its default.
double readBound(const std::string& text, double fallback) {
    const double value = parseLeadingNumber(text);
    return std::isnan(value) ? fallback : value;
}

Bounds readBounds(const GraphView& view) {
    return {readBound(view.xMin, kDefaultMin), readBound(view.xMax, kDefaultMax),
            readBound(view.yMin, kDefaultMin), readBound(view.yMax, kDefaultMax)};
}

// A minimum not below its maximum still draws: over one unit upward from the minimum.
Bounds drawableBounds(Bounds b) {
    if (b.xMin >= b.xMax) b.xMax = b.xMin + 1;
    if (b.yMin >= b.yMax) b.yMax = b.yMin + 1;
    return b;
}

// "x" on the left (any case, blanks around it) makes the formula give x for each y.
bool isXFunction(std::string_view left) {
    const std::string_view side = trimWhiteSpace(left);
    return side == "x" || side == "X";
}

// The surface and the two dashed mid lines: the same on every redraw, whatever the bounds. They mark the
// middle of the surface, not the axes.
Drawing emptySurface() {
    constexpr double size = GraphingEngine::kSurfaceSize;
    constexpr double mid = size / 2;
    Drawing d;
    d.width = size;
    d.height = size;
    d.guides = {{{0, mid}, {size, mid}}, {{mid, 0}, {mid, size}}};
    d.guideStyle = {StrokeKind::Guide, 2, {4, 4}};
    d.curveStyle = {StrokeKind::Curve, 2, {}};
    return d;
}

}  // namespace

GraphingEngine::GraphingEngine(HistoryList& history) : history_(history) {}

void GraphingEngine::init() {
    view_.lastFocused = GraphField::EqRight;
}

std::string& GraphingEngine::fieldText(GraphField field) {
    switch (field) {
        case GraphField::XMin:
            return view_.xMin;
        case GraphField::XMax:
            return view_.xMax;
        case GraphField::YMin:
            return view_.yMin;
        case GraphField::YMax:
            return view_.yMax;
        case GraphField::EqLeft:
            return view_.eqLeft;
        case GraphField::EqRight:
            break;
    }
    return view_.eqRight;
}

void GraphingEngine::focusField(GraphField field) {
    view_.focused = field;
    view_.lastFocused = field;
}

void GraphingEngine::blurField() {
    view_.focused.reset();
}

void GraphingEngine::setFieldText(GraphField field, std::string_view text) {
    fieldText(field) = acceptedFieldText(field, text);
}

void GraphingEngine::editField(GraphField field, std::string_view text) {
    setFieldText(field, text);
    plot();
}

void GraphingEngine::append(std::string_view value) {
    if (!view_.focused) setFieldText(view_.lastFocused, view_.text(view_.lastFocused) + std::string(value));
    plot();
}

void GraphingEngine::backspace() {
    if (!view_.focused) {
        std::string text = view_.text(view_.lastFocused);
        eraseLastCharacter(text);
        setFieldText(view_.lastFocused, text);
    }
    plot();
}

void GraphingEngine::commit() {
    // The bounds as read, before the drawing's correction of an empty rectangle.
    const Bounds b = readBounds(view_);
    history_.log(
        graphEntry({std::string(trimWhiteSpace(view_.eqLeft)), std::string(trimWhiteSpace(view_.eqRight)),
                    formatNumber(b.xMin), formatNumber(b.xMax), formatNumber(b.yMin), formatNumber(b.yMax)}));
    plot();
}

void GraphingEngine::plot() {
    if (!view_.drawing) view_.drawing = emptySurface();
    std::vector<std::vector<Point>>& curve = view_.drawing->curve;
    curve.clear();

    const Bounds b = drawableBounds(readBounds(view_));
    const bool xFunction = isXFunction(view_.eqLeft);
    const std::string formula = GraphRewriter::rewrite(view_.eqRight);
    // Read once, sampled 301 times: the same values as writing each sample into the text.
    const CompiledExpression sample = ExpressionEvaluator::compile(formula, xFunction ? 'y' : 'x');

    constexpr int lastStep = kSamples - 1;
    bool penDown = false;
    for (int p = 0; p <= lastStep; ++p) {
        const double t = p / static_cast<double>(lastStep);
        Point point;
        std::optional<double> value;
        if (xFunction) {
            value = sample.evaluate(b.yMax - t * (b.yMax - b.yMin));
            if (value)
                point = {((*value - b.xMin) / (b.xMax - b.xMin)) * kSurfaceSize, static_cast<double>(p)};
        } else {
            value = sample.evaluate(b.xMin + t * (b.xMax - b.xMin));
            if (value)
                point = {static_cast<double>(p),
                         kSurfaceSize - ((*value - b.yMin) / (b.yMax - b.yMin)) * kSurfaceSize};
        }
        // A failed or infinite sample lifts the pen; so does a finite one whose place on the surface
        // overflows (huge values, or bounds so wide that the span is no longer a number).
        if (!value || !std::isfinite(*value) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
            penDown = false;
            continue;
        }
        if (!penDown) curve.emplace_back().reserve(kSamples - p);
        penDown = true;
        curve.back().push_back(point);
    }
    ++view_.plotCount;
}

}  // namespace vantrel
