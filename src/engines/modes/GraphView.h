// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engines/modes/Drawing.h"

namespace vantrel {

// The text fields of the graph panel: four bounds and the two sides of each formula's equation (the second
// and third formulas' fields exist while those formulas do).
enum class GraphField { XMin, XMax, YMin, YMax, EqRight, EqLeft, EqRight2, EqLeft2, EqRight3, EqLeft3 };

// Up to three formulas share the bounds; curves are told apart by their line style, not by colour.
inline constexpr int kMaxFormulas = 3;
enum class LineStyle { Solid, Dashed, Dotted };
LineStyle lineStyleOf(int formula);

// Which formula: 0, 1 or 2.
struct FormulaIndex {
    int number = 0;
    friend bool operator==(const FormulaIndex&, const FormulaIndex&) = default;
};

// The equation fields of formula 0, 1 or 2.
GraphField leftFieldOf(int formula);
GraphField rightFieldOf(int formula);

// Where the trace point is: on which formula's curve, at which value of that curve's variable (x for a
// y-formula, y for an x-formula). jumpText is a number being typed to jump to.
struct GraphTrace {
    int curve = 0;
    double value = 0;
    std::string jumpText;
};

// The trace as shown under the graph: the curve and the two coordinates in the display's number form
// ("undefined" where the curve has no value).
struct TraceReadout {
    int curve = 0;
    std::string x;
    std::string y;
};

// The four bound fields are numeric fields: they hold a number text, the start of one, or nothing.
bool isBoundField(GraphField field);

// What a numeric field accepts: an optional "-", digits with an optional point and further digits (or a
// point and at least one digit), then an optional exponent ("e" or "E", an optional sign, digits).
// "-", "5.", "+5", " 5" and "1e" are not number texts; the empty text is accepted.
bool isNumberFieldText(std::string_view text);

// A number text, or the start of one that is still being keyed: "-", "10.", "-0.", "1e-".
bool isNumberFieldTextSoFar(std::string_view text);

// The text a field ends up holding after an edit: a bound field keeps a number text or the start of one
// (plotting reads "-" as the default and "10." as 10) and is left empty otherwise; the single-line
// equation fields drop line breaks.
std::string acceptedFieldText(GraphField field, std::string_view edited);

// What the graph panel shows; the engine's whole state.
struct GraphView {
    std::string eqLeft = "y";
    std::string eqRight = "sin(x)*x";
    std::string xMin = "-10";
    std::string xMax = "10";
    std::string yMin = "-10";
    std::string yMax = "10";
    std::string eqLeft2 = "y";
    std::string eqRight2;
    std::string eqLeft3 = "y";
    std::string eqRight3;
    int formulaCount = 1;  // the first formula is always there

    // Per formula: it has a text and not one sample of it evaluates (its field is marked).
    std::array<bool, kMaxFormulas> failed{};
    std::optional<GraphTrace> trace;
    std::optional<TraceReadout> traceReadout;
    std::optional<Point> grabbedAt;  // where a drag last held the surface

    GraphField lastFocused = GraphField::EqRight;  // where keypad input goes
    std::optional<GraphField> focused;             // the field holding the keyboard focus, if any

    int plotCount = 0;               // redraws so far
    std::optional<Drawing> drawing;  // the picture of the last redraw; none before the first

    const std::string& text(GraphField field) const;
    std::string& text(GraphField field);
};

}  // namespace vantrel
