// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engines/modes/Drawing.h"

namespace vantrel {

// The six text fields of the graph panel.
enum class GraphField { XMin, XMax, YMin, YMax, EqRight, EqLeft };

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

    GraphField lastFocused = GraphField::EqRight;  // where keypad input goes
    std::optional<GraphField> focused;             // the field holding the keyboard focus, if any

    int plotCount = 0;               // redraws so far
    std::optional<Drawing> drawing;  // the picture of the last redraw; none before the first

    const std::string& text(GraphField field) const;
};

}  // namespace vantrel
