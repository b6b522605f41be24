// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/PasteForms.h"

#include <vector>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/text/HistoryTexts.h"
#include "engines/text/ShownNames.h"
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

struct Alias {
    std::string_view spelling;  // as people write it
    std::string_view shown;     // the shown name it stands for
};

// Other spellings of the calls the keys show: "asin(" for "sin⁻¹(", "log(" for "log₁₀(", "²√" for "√".
constexpr Alias kAliases[] = {
    {"asinh(", "sinh\u207B\u00B9("}, {"acosh(", "cosh\u207B\u00B9("}, {"atanh(", "tanh\u207B\u00B9("},
    {"asin(", "sin\u207B\u00B9("},   {"acos(", "cos\u207B\u00B9("},   {"atan(", "tan\u207B\u00B9("},
    {"log(", "log\u2081\u2080("},    {"exp(", "e^("},                 {"\u00B2\u221A(", "\u221A("},
};

const CallName* callShownAs(std::string_view shown) {
    for (const CallName& call : callNames())
        if (call.shown == shown) return &call;
    return nullptr;
}

struct Spelled {
    const CallName* call = nullptr;
    std::size_t length = 0;  // of the spelling, "(" included
};

// The call spelled at the start of rest: a shown name ("sin(", "√("), an alias, or a prefix sign
// before a plain number ("√9", "e^2", whose length then leaves out the "(" it lacks).
Spelled spelledCall(std::string_view rest) {
    for (const CallName& call : callNames())
        if (rest.starts_with(call.shown)) return {&call, call.shown.size()};
    for (const Alias& alias : kAliases)
        if (rest.starts_with(alias.spelling)) return {callShownAs(alias.shown), alias.spelling.size()};
    for (const CallName& call : callNames()) {
        if (!call.prefix) continue;
        std::string_view sign = call.shown.substr(0, call.shown.size() - 1);
        if (sign == "\u221A" && rest.starts_with("\u00B2\u221A")) sign = "\u00B2\u221A";
        if (!rest.starts_with(sign)) continue;
        const bool numberFollows = rest.size() > sign.size() && (isDigit(rest[sign.size()]) || rest[sign.size()] == '.');
        // A root sign alone still types its call; "e" before anything but a number is the constant.
        if (numberFollows || sign != "e^") return {&call, sign.size()};
    }
    return {};
}

// Where the parenthesis opened just before from closes, or npos.
std::size_t closingParenthesis(std::string_view text, std::size_t from) {
    int depth = 1;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// Whether a circular call is in degrees: "sin(30°)" takes degrees and "sin⁻¹(0.5)°" gives them, whatever
// the angle unit; without the sign the angle unit decides. Marks the sign that said so, to be dropped.
bool callInDegrees(std::string_view text, std::size_t argumentAt, const CallName& call, AngleUnit angleUnit,
                   std::vector<bool>& dropped) {
    const std::size_t close = closingParenthesis(text, argumentAt);
    if (close != std::string_view::npos) {
        const std::size_t sign = call.angle == AngleRole::Takes ? close - kDegreeSign.size() : close + 1;
        if (sign >= argumentAt && text.substr(sign).starts_with(kDegreeSign)) {
            dropped[sign] = true;
            return true;
        }
    }
    return angleUnit == AngleUnit::Degrees;
}

std::string withFunctionCalls(std::string_view text, AngleUnit angleUnit) {
    std::string out;
    std::vector<bool> dropped(text.size() + 1, false);  // degree signs already read into a call
    for (std::size_t i = 0; i < text.size();) {
        if (dropped[i]) {
            i += kDegreeSign.size();
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(ExpressionEvaluator::kRootOperator)) {  // "ʸ√" is an operator of its own
            out += ExpressionEvaluator::kRootOperator;
            i += ExpressionEvaluator::kRootOperator.size();
            continue;
        }
        // Inside a name already written as a call ("Math.sin(", "sind(") nothing is renamed.
        const bool afterName = i > 0 && isLetterOrDot(text[i - 1]);
        const Spelled spelled = afterName ? Spelled{} : spelledCall(rest);
        if (!spelled.call) {
            out += text[i++];
            continue;
        }
        const CallName& call = *spelled.call;
        const std::size_t j = i + spelled.length;
        if (text[j - 1] != '(') {  // "√9": the sign takes the number after it
            std::size_t end = j;
            while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) ++end;
            out += std::string(call.radians) + std::string(text.substr(j, end - j)) + ")";
            i = end;
            continue;
        }
        const bool degrees = call.angle != AngleRole::None && callInDegrees(text, j, call, angleUnit, dropped);
        out += degrees ? call.degrees : call.radians;
        i = j;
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
        case Mode::Scientific: {
            // The History marks every angle in degrees with "°", so in a History text an unmarked
            // circular call was in radians, whatever the unit is now.
            const bool historyText = calculation.size() != text.size();
            return withFunctionCalls(withoutGroupingCommas(calculation),
                                     historyText ? AngleUnit::Radians : angleUnit);
        }
        case Mode::Basic:
        case Mode::Graphing:
        case Mode::Convert:
            break;
    }
    return withoutGroupingCommas(calculation);
}

}  // namespace vantrel
