#include "engines/GraphRewriter.h"

#include "engines/TextScan.h"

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

// Every match, left to right without overlaps; the scan continues after each insertion, never inside it.
void replaceAll(std::string_view in, std::string_view pattern, std::string_view replacement,
                std::string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < in.size()) {
        if (matchesAt(in, i, pattern)) {
            out += replacement;
            i += pattern.size();
        } else {
            out += in[i++];
        }
    }
}

struct Replacement {
    std::string_view pattern;  // lower case
    std::string_view replacement;
};

// In this order: a later step sees what the earlier ones wrote.
constexpr Replacement kReplacements[] = {
    {"^", "**"},           {"sin(", "Math.sin("},   {"cos(", "Math.cos("},
    {"tan(", "Math.tan("}, {"log(", "Math.log10("}, {"ln(", "Math.log("},
    {"pi", "Math.PI"},     {"e", "Math.E"},
};

}  // namespace

std::string GraphRewriter::rewrite(std::string_view formula) {
    std::string current;
    std::string next;
    current.reserve(formula.size() * 2 + 16);
    next.reserve(formula.size() * 2 + 16);

    insertProductSign(formula, 'x', current);
    insertProductSign(current, 'y', next);
    current.swap(next);
    for (const Replacement& step : kReplacements) {
        replaceAll(current, step.pattern, step.replacement, next);
        current.swap(next);
    }
    return current;
}

}  // namespace vantrel
