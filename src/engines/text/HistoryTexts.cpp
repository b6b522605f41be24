// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/text/HistoryTexts.h"

#include <vector>

#include "engines/text/EntryText.h"
#include "engines/text/ShownNames.h"
#include "engines/text/TextEdits.h"

namespace vantrel {

namespace {

// Written by graphEntry and recognized by isHistoryText, isGraphEntry and planRestore;
// readEquation skips exactly its length.
constexpr std::string_view kGraphMark = "P: ";  // opens every graph entry

}  // namespace

std::string arithmeticEntry(std::string_view entry, std::string_view result) {
    return std::string(entry) + " = " + std::string(result);
}

std::string functionEntry(std::string_view call, std::string_view result) {
    return arithmeticEntry(call, result);
}

std::string conversionEntry(std::string_view amount, std::string_view fromCode, std::string_view result,
                            std::string_view toCode) {
    // "12", "CM", "0.3937", "FT" gives "12 CM = 0.3937 FT": one blank between each amount and its
    // code.
    return std::string(amount) + " " + std::string(fromCode) + " = " + std::string(result) + " " +
           std::string(toCode);
}

bool isConversionSide(std::string_view side) {
    const std::size_t space = side.rfind(' ');
    // The last blank must have something before and after it. "2 M" passes, while " M", "2 " and
    // "7*6" do not.
    return space != std::string_view::npos && space > 0 && space + 1 < side.size();
}

std::optional<ConversionUnits> conversionUnits(std::string_view raw) {
    const std::size_t equals = raw.find(" = ");
    // One line: graph and Programming entries, with blanks of their own, are never conversions.
    if (equals == std::string_view::npos || raw.find('\n') != std::string_view::npos) return std::nullopt;
    const std::string_view left = raw.substr(0, equals);
    const std::string_view right = raw.substr(equals + 3);
    if (!isConversionSide(left) || !isConversionSide(right)) return std::nullopt;
    // Codes are taken after the last blank of each side, so "2 M = 6.5617 FT" gives M and FT.
    return ConversionUnits{std::string(left.substr(left.rfind(' ') + 1)),
                           std::string(right.substr(right.rfind(' ') + 1))};
}

std::string graphEntry(const GraphEntry& graph) {
    const std::string mark(kGraphMark);
    std::string entry = mark + graph.eqLeft + " = " + graph.eqRight;
    for (const auto& [left, right] : graph.furtherEquations) entry += "\n" + mark + left + " = " + right;
    // The range lines always come after every "P: " line, e.g. "P: y = x\nP: y = 2\nX: -10 to
    // 10\nY: -5 to 5".
    return entry + "\nX: " + graph.xMin + " to " + graph.xMax + "\nY: " + graph.yMin + " to " + graph.yMax;
}

std::string progEntry(std::string_view entry, std::string_view result, const ProgContext& context) {
    // Entry "FF+1", result "100", {16, 8, true} gives "FF+1 = 100\nBase 16, 8-bit, signed".
    return arithmeticEntry(entry, result) + "\nBase " + std::to_string(context.base) + ", " +
           std::to_string(context.wordBits) + "-bit, " + (context.isSigned ? "signed" : "unsigned");
}

namespace {

// "Base 16, 8-bit, signed": nothing unless every part is one the calculator has.
std::optional<ProgContext> readProgContext(std::string_view line) {
    for (const int base : {2, 8, 10, 16}) {
        for (const int bits : {8, 16, 32, 64}) {
            for (const bool isSigned : {false, true}) {
                const ProgContext context{base, bits, isSigned};
                // With empty texts progEntry starts " = \n", four characters, so substr(4) leaves
                // just the context line. It is built by the writer itself, so reader and writer
                // stay in step; all 32 combinations are tried and only an exact match counts.
                if (progEntry("", "", context).substr(4) == line) return context;
            }
        }
    }
    return std::nullopt;
}

// Empty pieces are kept ("a==b" gives "a", "", "b"), and the result always holds at least one
// piece, even for empty text.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// "X: -10 to 10" -> {"-10", "10"}; the last " to " separates, so "X: a to b to c" gives {"a to b", "c"}.
std::optional<TextPair> readRange(std::string_view line, std::string_view label) {
    const std::size_t labelAt = line.find(label);
    if (labelAt == std::string_view::npos) return std::nullopt;
    const std::size_t from = labelAt + label.size();
    // The last " to " anywhere in the line; one lying before the label's end is rejected below.
    const std::size_t toAt = line.rfind(" to ");
    if (toAt == std::string_view::npos || toAt < from) return std::nullopt;
    return TextPair{std::string(line.substr(from, toAt - from)), std::string(line.substr(toAt + 4))};
}

// "P: y = x^2" -> {"y", "x^2"}; an equation holding "=" itself cannot be split back.
std::optional<TextPair> readEquation(std::string_view line) {
    // The caller passes only lines that start with the mark.
    const auto sides = split(line.substr(kGraphMark.size()), '=');
    // Exactly one "=" is required; "P: y = x == 2" splits into four pieces and gives nothing.
    if (sides.size() != 2) return std::nullopt;
    return TextPair{std::string(trimWhiteSpace(sides[0])), std::string(trimWhiteSpace(sides[1]))};
}

// Only ASCII capitals count.
bool hasTwoCapitalsInARow(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i - 1] >= 'A' && text[i - 1] <= 'Z' && text[i] >= 'A' && text[i] <= 'Z') return true;
    return false;
}

}  // namespace

bool isHistoryText(std::string_view text) {
    if (text.starts_with(kGraphMark)) return true;
    const std::size_t equals = text.find('=');
    // Some non-blank must stand before the first "=": "= 5" and "  =5" are rejected.
    return equals != std::string_view::npos && text.find_first_not_of(" \t") < equals;
}

RestorePlan planRestore(std::string_view raw) {
    RestorePlan plan;
    if (raw.starts_with(kGraphMark)) {
        plan.kind = RestorePlan::Kind::Graph;
        const auto lines = split(raw, '\n');
        // split always gives at least one line, and this one starts with the mark.
        plan.equation = readEquation(lines[0]);
        std::size_t next = 1;
        // Consecutive "P: " lines only; an unreadable one is kept as an empty slot, so later
        // equations keep their positions.
        for (; next < lines.size() && lines[next].starts_with(kGraphMark); ++next)
            plan.furtherEquations.push_back(readEquation(lines[next]));
        // The two lines after the equations are taken as the X and Y ranges; when they are
        // missing, the ranges stay empty.
        if (lines.size() > next) plan.xRange = readRange(lines[next], "X: ");
        if (lines.size() > next + 1) plan.yRange = readRange(lines[next + 1], "Y: ");
        return plan;
    }
    // The first "=": "2 M = 6.5617 FT" leaves "2 M" once trimmed.
    const std::size_t equals = raw.find('=');
    if (equals == std::string_view::npos) return plan;
    plan.kind = RestorePlan::Kind::Entry;
    plan.leftSide = trimWhiteSpace(raw.substr(0, equals));
    const std::size_t newline = raw.find('\n');
    // A newline counts only after the "=". Everything after the first newline must be exactly one
    // context line, or prog stays empty.
    if (newline != std::string_view::npos && newline > equals) plan.prog = readProgContext(raw.substr(newline + 1));
    // Programming entries such as "FF+1" would pass the capitals test, so a read context rules
    // them out.
    plan.namesUnit = !plan.prog && hasTwoCapitalsInARow(plan.leftSide);
    return plan;
}

std::string convertEntryFrom(std::string_view leftSide) {
    // With no blank, npos keeps the whole text: "2 M" gives "2" and "42" gives "42".
    return std::string(leftSide.substr(0, leftSide.find(' ')));
}

std::string historyShownText(std::string_view raw) {
    // Programming entries are tested first; a conversion must come before shownForm so that a code
    // such as "M/S" is not drawn as a division.
    if (planRestore(raw).prog) return drawnOperatorSigns(raw);
    // Amounts are logged by their value, so nothing in a conversion needs rewriting.
    if (conversionUnits(raw)) return std::string(raw);
    // Arithmetic and graph entries, and any text that fits no form, take the keys' names.
    return shownForm(raw);
}

bool isGraphEntry(std::string_view text) {
    return text.starts_with(kGraphMark);
}

}  // namespace vantrel
