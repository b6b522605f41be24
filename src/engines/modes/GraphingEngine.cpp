// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/GraphingEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engines/modes/GraphCurve.h"
#include "engines/text/HistoryTexts.h"
#include "engines/text/NumberForms.h"
#include "engines/text/ResultText.h"
#include "engines/text/TextEdits.h"

namespace vantrel {

namespace {

constexpr double kTraceArm = 5;  // half the trace cross's width, in surface units

StrokeStyle curveStyle(int formula) {
    // Follows lineStyleOf, so formula 0 draws solid, formula 1 dashed and any higher index dotted.
    switch (lineStyleOf(formula)) {
        case LineStyle::Dashed:
            return {StrokeKind::Curve, 2, {8, 5}};
        case LineStyle::Dotted:
            return {StrokeKind::Curve, 2, {2, 4}};
        case LineStyle::Solid:
            break;
    }
    return {StrokeKind::Curve, 2, {}};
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
    // The first curve's style is set once here; each further curve carries its own style, set on
    // every plot.
    d.curveStyle = curveStyle(0);
    d.traceStyle = {StrokeKind::Trace, 2, {}};
    return d;
}

GraphFormula formulaOf(const GraphView& view, int index) {
    // Built afresh from the current field texts on every call, so nothing stale is read after an
    // edit, shift or restore.
    return GraphFormula(view.text(leftFieldOf(index)), view.text(rightFieldOf(index)));
}

}  // namespace

// history_ is a reference, so the list passed in has to outlive the engine.
GraphingEngine::GraphingEngine(HistoryList& history) : history_(history) {}

void GraphingEngine::init() {
    // Only the keypad target is reset; the texts and any drawing keep their values.
    view_.lastFocused = GraphField::EqRight;
}

std::string& GraphingEngine::fieldText(GraphField field) {
    return view_.text(field);
}

void GraphingEngine::focusField(GraphField field) {
    view_.focused = field;
    // lastFocused survives blurField, so keypad input after the focus leaves still lands in the
    // field last used.
    view_.lastFocused = field;
}

void GraphingEngine::blurField() {
    view_.focused.reset();
}

void GraphingEngine::setFieldText(GraphField field, std::string_view text) {
    // Every write passes through acceptedFieldText, so a bound field holds only a number text, the
    // start of one, or nothing.
    fieldText(field) = acceptedFieldText(field, text);
}

void GraphingEngine::editField(GraphField field, std::string_view text) {
    setFieldText(field, text);
    plot();
}

void GraphingEngine::append(std::string_view value) {
    // With a field focused the keypad value is dropped here, because that field takes the typing
    // itself; the surface is still redrawn.
    if (!view_.focused) setFieldText(view_.lastFocused, view_.text(view_.lastFocused) + std::string(value));
    plot();
}

void GraphingEngine::backspace() {
    if (!view_.focused) {
        // Erases on a copy and writes back through acceptedFieldText, so a bound of "1e-5" becomes
        // "1e-", which is still accepted.
        std::string text = view_.text(view_.lastFocused);
        eraseLastCharacter(text);
        setFieldText(view_.lastFocused, text);
    }
    plot();
}

void GraphingEngine::commit() {
    // The bounds as read, before the drawing's correction of an empty rectangle.
    const GraphBounds b = readBounds(view_);
    // An unreadable bound is logged as its default, because formatNumber gets the value that
    // readBounds fell back to. The equations are trimmed.
    GraphEntry entry{std::string(trimWhiteSpace(view_.eqLeft)), std::string(trimWhiteSpace(view_.eqRight)),
                     formatNumber(b.xMin), formatNumber(b.xMax), formatNumber(b.yMin), formatNumber(b.yMax), {}};
    for (int i = 1; i < view_.formulaCount; ++i)
        entry.furtherEquations.push_back({std::string(trimWhiteSpace(view_.text(leftFieldOf(i)))),
                                          std::string(trimWhiteSpace(view_.text(rightFieldOf(i))))});
    history_.log(graphEntry(entry));
    plot();
}

void GraphingEngine::plot() {
    // The drawing is made once, on the first plot. Later plots keep the surface and replace only
    // the curves and the trace mark.
    if (!view_.drawing) view_.drawing = emptySurface();
    Drawing& drawing = *view_.drawing;
    // furtherCurves is rebuilt in formula order, so entry i - 1 belongs to formula i; traceNearest
    // relies on this.
    drawing.furtherCurves.clear();

    const GraphBounds b = drawableBounds(readBounds(view_));
    for (int i = 0; i < view_.formulaCount; ++i) {
        auto pieces = formulaOf(view_, i).sample(b);
        // A blank right side draws nothing but is not marked failed. Only a non-blank side with no
        // sampled piece is marked.
        view_.failed[i] = pieces.empty() && !trimWhiteSpace(view_.text(rightFieldOf(i))).empty();
        if (i == 0)
            drawing.curve = std::move(pieces);
        else
            drawing.furtherCurves.push_back({std::move(pieces), curveStyle(i)});
    }
    // Slots past formulaCount are cleared, so a removed formula leaves no mark.
    for (int i = view_.formulaCount; i < kMaxFormulas; ++i) view_.failed[i] = false;
    // The trace readout and mark are rebuilt from the fields on every plot.
    refreshTrace();
    ++view_.plotCount;
}

void GraphingEngine::restoreFormulas(const std::optional<TextPair>& first,
                                     const std::vector<std::optional<TextPair>>& further) {
    if (first) {
        setFieldText(GraphField::EqLeft, first->first);
        setFieldText(GraphField::EqRight, first->second);
    }
    // Counts the listed further formulas, at most two: five listed give formulaCount 3, and only
    // the first two are used.
    view_.formulaCount = 1 + static_cast<int>(std::min<std::size_t>(further.size(), kMaxFormulas - 1));
    for (int i = 1; i < kMaxFormulas; ++i) {
        // An unlisted slot, or a listed one that did not read, is reset to "y" and an empty right
        // side.
        const bool listed = i < view_.formulaCount && further[i - 1];
        setFieldText(leftFieldOf(i), listed ? further[i - 1]->first : "y");
        setFieldText(rightFieldOf(i), listed ? further[i - 1]->second : "");
    }
    // A keypad target on a further formula's field moves to EqRight, even when that formula was
    // restored. Nothing is redrawn here.
    if (view_.lastFocused != GraphField::EqLeft && view_.lastFocused != GraphField::EqRight &&
        !isBoundField(view_.lastFocused))
        view_.lastFocused = GraphField::EqRight;
    view_.focused.reset();
}

void GraphingEngine::addFormula(int index) {
    // index may equal formulaCount, which appends the new formula at the end.
    if (view_.formulaCount >= kMaxFormulas || index < 0 || index > view_.formulaCount) return;
    // Shifts from the back so no text is overwritten before it moves. With two formulas and index
    // 1, slot 2 takes slot 1's text, and slot 1 is then reset.
    for (int i = view_.formulaCount; i > index; --i) {
        fieldText(leftFieldOf(i)) = view_.text(leftFieldOf(i - 1));
        fieldText(rightFieldOf(i)) = view_.text(rightFieldOf(i - 1));
    }
    fieldText(leftFieldOf(index)) = "y";
    fieldText(rightFieldOf(index)).clear();
    ++view_.formulaCount;
    // A trace on the inserted slot or after it moves down one, so it stays with the same formula's
    // text.
    if (view_.trace && view_.trace->curve >= index) ++view_.trace->curve;
    view_.focused.reset();
    view_.lastFocused = rightFieldOf(index);
    plot();
}

void GraphingEngine::removeFormula(int index) {
    if (view_.formulaCount <= 1 || index < 0 || index >= view_.formulaCount) return;
    // Removing formula 0 of three: slot 0 takes slot 1, slot 1 takes slot 2, and the freed last
    // slot is reset.
    for (int i = index; i + 1 < view_.formulaCount; ++i) {
        fieldText(leftFieldOf(i)) = view_.text(leftFieldOf(i + 1));
        fieldText(rightFieldOf(i)) = view_.text(rightFieldOf(i + 1));
    }
    --view_.formulaCount;
    fieldText(leftFieldOf(view_.formulaCount)) = "y";
    fieldText(rightFieldOf(view_.formulaCount)).clear();
    if (view_.trace) {
        // A removed traced curve passes to the formula that moved into its slot, or to the new
        // last one: removing formula 2 of three moves the trace to 1.
        if (view_.trace->curve == index) view_.trace->curve = std::min(index, view_.formulaCount - 1);
        else if (view_.trace->curve > index) --view_.trace->curve;
    }
    // The keypad and the focus never stay on a field that moved or went away.
    const auto gone = [&](GraphField field) {
        // Every slot from index on counts as moved, including slots that now hold shifted text.
        for (int i = index; i < kMaxFormulas; ++i)
            if (field == leftFieldOf(i) || field == rightFieldOf(i)) return true;
        return false;
    };
    if (gone(view_.lastFocused)) view_.lastFocused = GraphField::EqRight;
    if (view_.focused && gone(*view_.focused)) view_.focused.reset();
    plot();
}

void GraphingEngine::setBounds(const GraphBounds& b) {
    // The bound fields take rounded texts, and plot reads them back, so the drawn bounds are the
    // rounded ones.
    const auto texts = boundTexts(b);
    view_.xMin = texts[0];
    view_.xMax = texts[1];
    view_.yMin = texts[2];
    view_.yMax = texts[3];
    plot();
}

void GraphingEngine::zoom(double factor, double across, double down) {
    // Starts from drawableBounds, so a typed minimum at or above its maximum is corrected before
    // scaling; pan does the same.
    setBounds(zoomAbout(drawableBounds(readBounds(view_)), factor, across, down));
}

void GraphingEngine::pan(double right, double up) {
    setBounds(panBy(drawableBounds(readBounds(view_)), right, up));
}

void GraphingEngine::resetView() {
    setBounds(kDefaultBounds);
}

void GraphingEngine::grab(Point surface) {
    view_.grabbedAt = surface;
}

void GraphingEngine::dragTo(Point surface) {
    // A move with no grab before it only becomes the grab, and nothing pans yet.
    if (!view_.grabbedAt) {
        grab(surface);
        return;
    }
    const Point from = *view_.grabbedAt;
    view_.grabbedAt = surface;
    if (from == surface) return;
    // Dragging right shows what lay to the left; dragging down shows what lay above.
    pan((from.x - surface.x) / kSurfaceSize, (surface.y - from.y) / kSurfaceSize);
}

void GraphingEngine::startTraceIfOff() {
    if (view_.trace) return;
    const GraphBounds b = drawableBounds(readBounds(view_));
    // A new trace always starts on formula 0 at the middle step.
    view_.trace = GraphTrace{0, formulaOf(view_, 0).sampleVariable(GraphFormula::kLastStep / 2, b), {}};
}

void GraphingEngine::traceStep(int steps) {
    // When the trace was off, starting it is the whole step, and steps is ignored.
    if (!view_.trace) {
        startTraceIfOff();
        refreshTrace();
        return;
    }
    const GraphBounds b = drawableBounds(readBounds(view_));
    const GraphFormula formula = formulaOf(view_, view_.trace->curve);
    // Right (a positive step) is toward larger values of the variable: x grows to the right, y upward.
    const int p = formula.nearestStep(view_.trace->value, b) + (formula.xFunction() ? -steps : steps);
    // The clamp stops the trace at the first or last sample.
    view_.trace->value = formula.sampleVariable(std::clamp(p, 0, GraphFormula::kLastStep), b);
    view_.trace->jumpText.clear();
    refreshTrace();
}

void GraphingEngine::traceToEnd(bool last) {
    startTraceIfOff();
    const GraphBounds b = drawableBounds(readBounds(view_));
    const GraphFormula formula = formulaOf(view_, view_.trace->curve);
    // Step 0 is the left column for a y-formula but the top row, the largest y, for an x-formula,
    // so there last picks step 0.
    const bool topOrLeft = formula.xFunction() ? last : !last;
    view_.trace->value = formula.sampleVariable(topOrLeft ? 0 : GraphFormula::kLastStep, b);
    view_.trace->jumpText.clear();
    refreshTrace();
}

void GraphingEngine::traceCurve(int delta) {
    startTraceIfOff();
    const int from = view_.trace->curve;
    // Clamped, not wrapped: moving past the first or last curve stays on it.
    const int to = std::clamp(from + delta, 0, view_.formulaCount - 1);
    // A curve of the other variable cannot keep the value: its trace starts in the middle.
    if (formulaOf(view_, from).xFunction() != formulaOf(view_, to).xFunction())
        view_.trace->value = formulaOf(view_, to).sampleVariable(GraphFormula::kLastStep / 2,
                                                                 drawableBounds(readBounds(view_)));
    view_.trace->curve = to;
    view_.trace->jumpText.clear();
    refreshTrace();
}

void GraphingEngine::traceNearest(Point surface) {
    // Before the first plot there are no samples to search, and the trace stays as it is.
    if (!view_.drawing) return;
    const GraphBounds b = drawableBounds(readBounds(view_));
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < view_.formulaCount; ++i) {
        const auto& pieces = i == 0 ? view_.drawing->curve : view_.drawing->furtherCurves[i - 1].pieces;
        const GraphFormula formula = formulaOf(view_, i);
        for (const auto& piece : pieces)
            for (const Point& p : piece) {
                const double distance = std::hypot(p.x - surface.x, p.y - surface.y);
                // Only a strictly nearer sample replaces the current best, so on a tie the earlier
                // formula and sample keep the trace.
                if (distance >= best) continue;
                best = distance;
                // A sample's step is its place along the surface: x for a y-formula, y for an x-formula.
                const int step = static_cast<int>(formula.xFunction() ? p.y : p.x);
                view_.trace = GraphTrace{i, formula.sampleVariable(step, b), {}};
            }
    }
    // If no curve has a sample, the trace is left as it was and only refreshed.
    refreshTrace();
}

void GraphingEngine::traceType(char c) {
    startTraceIfOff();
    std::string text = view_.trace->jumpText + c;
    // A character that cannot continue a number is dropped without any refresh.
    if (!isNumberFieldTextSoFar(text)) return;
    view_.trace->jumpText = std::move(text);
    const double value = parseLeadingNumber(view_.trace->jumpText);
    // When parseLeadingNumber gives NaN, the traced value stays where it was and only the readout
    // refreshes.
    if (std::isnan(value)) {
        refreshTrace();
        return;
    }
    view_.trace->value = value;
    // A value outside the view brings the view along, centred on it, at the same scale.
    const GraphBounds b = drawableBounds(readBounds(view_));
    const bool xFunction = formulaOf(view_, view_.trace->curve).xFunction();
    const double min = xFunction ? b.yMin : b.xMin;
    const double max = xFunction ? b.yMax : b.xMax;
    if (value < min || value > max) {
        // Shift, in spans, from the centre to the value. With view x [-10, 10] and 25 typed, (25 -
        // 0) / 20 = 1.25, so the view becomes [15, 35].
        const double shift = (value - (min + max) / 2) / (max - min);
        pan(xFunction ? 0 : shift, xFunction ? shift : 0);
        // pan redraws through setBounds and plot, and plot refreshes the trace.
        return;
    }
    refreshTrace();
}

void GraphingEngine::traceErase() {
    if (!view_.trace) return;
    // Erasing only shortens the typed text; the trace stays at the value last reached.
    if (!view_.trace->jumpText.empty()) view_.trace->jumpText.pop_back();
    refreshTrace();
}

void GraphingEngine::endTrace() {
    view_.trace.reset();
    refreshTrace();
}

void GraphingEngine::refreshTrace() {
    view_.traceReadout.reset();
    // The readout and mark are cleared first, so an ended trace or an undefined value leaves
    // neither behind.
    if (view_.drawing) view_.drawing->traceMark.clear();
    if (!view_.trace) return;
    // The formula count may have dropped since the trace was set; the clamp keeps the index on an
    // existing formula.
    view_.trace->curve = std::clamp(view_.trace->curve, 0, view_.formulaCount - 1);
    const GraphBounds b = drawableBounds(readBounds(view_));
    const GraphFormula formula = formulaOf(view_, view_.trace->curve);
    const double variable = view_.trace->value;
    const auto value = formula.at(variable);
    const std::string variableText = shortResult(variable, true);
    const std::string valueText = value ? shortResult(*value, true) : "undefined";
    // For an x-formula the variable is y, so the formula's value fills the x coordinate.
    view_.traceReadout = formula.xFunction() ? TraceReadout{view_.trace->curve, valueText, variableText}
                                             : TraceReadout{view_.trace->curve, variableText, valueText};
    if (!value || !view_.drawing) return;
    const Point at = formula.surfacePoint(variable, *value, b);
    // A point that maps to no finite surface place gets no mark but keeps its readout.
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;
    // Two diagonals, each 2 × kTraceArm across, cross at the traced point.
    view_.drawing->traceMark = {{{at.x - kTraceArm, at.y - kTraceArm}, {at.x + kTraceArm, at.y + kTraceArm}},
                                {{at.x - kTraceArm, at.y + kTraceArm}, {at.x + kTraceArm, at.y - kTraceArm}}};
}

}  // namespace vantrel
