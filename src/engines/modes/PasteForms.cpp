// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/PasteForms.h"

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/text/HistoryTexts.h"
#include "engines/text/TextEdits.h"
#include "engines/text/TextScan.h"

namespace vantrel {

namespace {

bool isLetterOrDot(char c) {
    return isAsciiLetter(c) || c == '.';
}

// "6×7 = 42" pastes "6×7". A graph entry ("P: y = x") is left whole: it is no calculation.
std::string_view calculationOf(std::string_view text, Mode mode) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || isGraphEntry(trimWhiteSpace(text))) return text;
    std::string_view left = trimWhiteSpace(text.substr(0, equals));
    const std::size_t space = left.rfind(' ');
    if (mode == Mode::Convert && space != std::string_view::npos) left = left.substr(0, space);  // "2 M"
    return left;
}

// A comma between a digit and exactly three digits is a grouping mark; any other comma stays (and is
// refused).
std::string withoutGroupingCommas(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool grouping = text[i] == ',' && i > 0 && isDigit(text[i - 1]) && i + 4 <= text.size() &&
                              isDigit(text[i + 1]) && isDigit(text[i + 2]) && isDigit(text[i + 3]) &&
                              (i + 4 == text.size() || !isDigit(text[i + 4]));
        if (!grouping) out += text[i];
    }
    return out;
}

struct Name {
    std::string_view shown;    // as the key shows it, or as the history writes it
    std::string_view radians;  // the call it types
    std::string_view degrees;  // the call it types while the angle unit is degrees
};

// Longer names first, so "sinh(" is not read as "sin(" and "log₁₀(" not as "log(".
constexpr Name kNames[] = {
    {"asinh(", "Math.asinh(", "Math.asinh("},
    {"acosh(", "Math.acosh(", "Math.acosh("},
    {"atanh(", "Math.atanh(", "Math.atanh("},
    {"sinh(", "Math.sinh(", "Math.sinh("},
    {"cosh(", "Math.cosh(", "Math.cosh("},
    {"tanh(", "Math.tanh(", "Math.tanh("},
    {"asin(", "Math.asin(", "asind("},
    {"acos(", "Math.acos(", "acosd("},
    {"atan(", "Math.atan(", "atand("},
    {"sin(", "Math.sin(", "sind("},
    {"cos(", "Math.cos(", "cosd("},
    {"tan(", "Math.tan(", "tand("},
    {"log\u2081\u2080(", "Math.log10(", "Math.log10("},
    {"log(", "Math.log10(", "Math.log10("},
    {"ln(", "Math.log(", "Math.log("},
    {"exp(", "Math.exp(", "Math.exp("},
};

// The root signs: "√9" is the root of 9, "√(2+2)" of the group.
struct Root {
    std::string_view sign;
    std::string_view call;
};
constexpr Root kRoots[] = {
    {"\u00B2\u221A", "Math.sqrt"}, {"\u00B3\u221A", "Math.cbrt"}, {"\u221A", "Math.sqrt"}};

std::string withFunctionCalls(std::string_view text, AngleUnit angleUnit) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        // Inside a name already written as a call ("Math.sin(", "sind(") nothing is renamed.
        const bool afterName = i > 0 && isLetterOrDot(text[i - 1]);
        bool matched = false;
        for (const Name& name : kNames) {
            if (afterName || !rest.starts_with(name.shown)) continue;
            out += angleUnit == AngleUnit::Degrees ? name.degrees : name.radians;
            i += name.shown.size();
            matched = true;
            break;
        }
        if (matched) continue;
        if (rest.starts_with(ExpressionEvaluator::kRootOperator)) {  // "ʸ√" is an operator of its own
            out += ExpressionEvaluator::kRootOperator;
            i += ExpressionEvaluator::kRootOperator.size();
            continue;
        }
        for (const Root& root : kRoots) {
            if (!rest.starts_with(root.sign)) continue;
            const std::size_t j = i + root.sign.size();
            out += root.call;
            if (j < text.size() && text[j] == '(') {
                i = j;
            } else {
                std::size_t end = j;
                while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) ++end;
                out += "(" + std::string(text.substr(j, end - j)) + ")";
                i = end;
            }
            matched = true;
            break;
        }
        if (matched) continue;
        out += text[i++];
    }
    return out;
}

// "0x1F" in base 16, "0o17" in base 8: the prefix of a number goes; a prefix of another base stays.
std::string withoutBasePrefix(std::string_view text, int base) {
    const char mark = base == 16 ? 'x' : base == 8 ? 'o' : '\0';
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsNumber = i == 0 || (!isAsciiLetter(text[i - 1]) && !isDigit(text[i - 1]));
        if (mark && startsNumber && text[i] == '0' && i + 1 < text.size() &&
            (text[i + 1] == mark || text[i + 1] == mark - 'a' + 'A')) {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::string pasteAsTyped(std::string_view text, Mode mode, int base, AngleUnit angleUnit) {
    const std::string_view calculation = calculationOf(text, mode);
    switch (mode) {
        case Mode::Programmer:
            return withoutBasePrefix(calculation, base);
        case Mode::Scientific:
            return withFunctionCalls(withoutGroupingCommas(calculation), angleUnit);
        case Mode::Basic:
        case Mode::Graphing:
        case Mode::Convert:
            break;
    }
    return withoutGroupingCommas(calculation);
}

}  // namespace vantrel
