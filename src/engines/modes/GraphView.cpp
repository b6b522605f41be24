// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/GraphView.h"

#include <utility>

#include "engines/text/TextScan.h"

namespace vantrel {

namespace {

// Returns the first position at or after at that does not hold a digit: text.size() when digits
// run to the end, or at itself when none start there.
std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

}  // namespace

bool isBoundField(GraphField field) {
    return field == GraphField::XMin || field == GraphField::XMax || field == GraphField::YMin ||
           field == GraphField::YMax;
}

bool isNumberFieldText(std::string_view text) {
    if (text.empty()) return true;
    // Only a minus may lead, so "+5" has neither an integer part nor a point at position 0 and
    // fails below.
    std::size_t i = text.front() == '-' ? 1 : 0;
    const std::size_t intEnd = skipDigits(text, i);
    const bool hasInteger = intEnd > i;
    i = intEnd;
    // A point with no integer before it still passes when digits follow: "-.5" reads as minus,
    // point, 5 and is accepted.
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracEnd = skipDigits(text, i + 1);
        if (fracEnd == i + 1) return false;  // a point needs digits after it
        i = fracEnd;
    } else if (!hasInteger) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t expEnd = skipDigits(text, i);
        if (expEnd == i) return false;
        i = expEnd;
    }
    // Any leftover character fails the text, so "5x" and "1e5 " are rejected.
    return i == text.size();
}

bool isNumberFieldTextSoFar(std::string_view text) {
    // A text on its way to a number ("-", "10.", "-0.", "1e-") becomes one when a digit follows.
    return isNumberFieldText(text) || isNumberFieldText(std::string(text) + '1');
}

std::string acceptedFieldText(GraphField field, std::string_view edited) {
    // A bound edit that is not a number start empties the field instead of keeping its old text.
    // Equation fields keep every character except CR and LF.
    if (isBoundField(field)) return isNumberFieldTextSoFar(edited) ? std::string(edited) : std::string();
    std::string line;
    line.reserve(edited.size());
    for (char c : edited)
        if (c != '\n' && c != '\r') line += c;
    return line;
}

// Any index other than 0 or 1, negatives included, gets the third formula's style. leftFieldOf and
// rightFieldOf below fall back the same way.
LineStyle lineStyleOf(int formula) {
    return formula == 0 ? LineStyle::Solid : formula == 1 ? LineStyle::Dashed : LineStyle::Dotted;
}

GraphField leftFieldOf(int formula) {
    return formula == 0 ? GraphField::EqLeft : formula == 1 ? GraphField::EqLeft2 : GraphField::EqLeft3;
}

GraphField rightFieldOf(int formula) {
    return formula == 0 ? GraphField::EqRight : formula == 1 ? GraphField::EqRight2 : GraphField::EqRight3;
}

const std::string& GraphView::text(GraphField field) const {
    // EqRight leaves the switch for the shared return, so any value outside the listed enumerators
    // also reads eqRight.
    switch (field) {
        case GraphField::XMin:
            return xMin;
        case GraphField::XMax:
            return xMax;
        case GraphField::YMin:
            return yMin;
        case GraphField::YMax:
            return yMax;
        case GraphField::EqLeft:
            return eqLeft;
        case GraphField::EqRight2:
            return eqRight2;
        case GraphField::EqLeft2:
            return eqLeft2;
        case GraphField::EqRight3:
            return eqRight3;
        case GraphField::EqLeft3:
            return eqLeft3;
        case GraphField::EqRight:
            break;
    }
    return eqRight;
}

std::string& GraphView::text(GraphField field) {
    // Goes through the const lookup so the field mapping is written once; the const_cast hands
    // back a member of this non-const object.
    return const_cast<std::string&>(std::as_const(*this).text(field));
}

}  // namespace vantrel
