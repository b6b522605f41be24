// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/GraphRewriter.h"

#include <algorithm>
#include <span>

#include "engines/text/TextScan.h"

namespace vantrel {

namespace {

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// pattern is lower case; text matches it whatever the case of its letters.
bool matchesAt(std::string_view text, std::size_t at, std::string_view pattern) {
    if (text.size() - at < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (lowerAscii(text[at + i]) != pattern[i]) return false;
    return true;
}

// A digit directly before the variable gets the "*" that the user left out; the letter comes out lower case.
void insertProductSign(std::string_view in, char letter, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (isDigit(in[i]) && i + 1 < in.size() && lowerAscii(in[i + 1]) == letter) {
            out += in[i];
            out += '*';
            out += letter;
            ++i;
        } else {
            out += in[i];
        }
    }
}

struct Replacement {
    std::string_view pattern;  // lower case
    std::string_view replacement;
};

// Every match of any of the patterns, left to right without overlaps; at each place the first pattern
// of the list that matches wins. The scan continues after each insertion, never inside it.
void replaceAll(std::string_view in, std::span<const Replacement> step, std::string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < in.size()) {
        const auto found = std::find_if(step.begin(), step.end(),
                                        [&](const Replacement& r) { return matchesAt(in, i, r.pattern); });
        if (found != step.end()) {
            out += found->replacement;
            i += found->pattern.size();
        } else {
            out += in[i++];
        }
    }
}

constexpr Replacement kPower[] = {{"^", "**"}};
// One step, longest name first, so "asin(" is read whole and never as "a" and "sin(".
constexpr Replacement kCircular[] = {
    {"asinh(", "Math.asinh("}, {"acosh(", "Math.acosh("}, {"atanh(", "Math.atanh("},
    {"asin(", "Math.asin("},   {"acos(", "Math.acos("},   {"atan(", "Math.atan("},
    {"sin(", "Math.sin("},     {"cos(", "Math.cos("},     {"tan(", "Math.tan("},
};
constexpr Replacement kLog10[] = {{"log(", "Math.log10("}};
constexpr Replacement kLn[] = {{"ln(", "Math.log("}};
constexpr Replacement kPi[] = {{"pi", "Math.PI"}};
constexpr Replacement kE[] = {{"e", "Math.E"}};

// In this order: a later step sees what the earlier ones wrote.
constexpr std::span<const Replacement> kSteps[] = {kPower, kCircular, kLog10, kLn, kPi, kE};

}  // namespace

std::string GraphRewriter::rewrite(std::string_view formula) {
    std::string current;
    std::string next;
    current.reserve(formula.size() * 2 + 16);
    next.reserve(formula.size() * 2 + 16);

    insertProductSign(formula, 'x', current);
    insertProductSign(current, 'y', next);
    current.swap(next);
    for (const auto& step : kSteps) {
        replaceAll(current, step, next);
        current.swap(next);
    }
    return current;
}

}  // namespace vantrel
