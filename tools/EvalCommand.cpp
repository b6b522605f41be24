// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/EvalCommand.h"

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/text/NumberForms.h"

namespace vantrel {
namespace {

// Splits on runs of spaces and tabs only, so " 3\t 1.5 " gives "3" and "1.5" with no empty words.
// The views point into the caller's text.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The double a test harness meant, bit for bit. Deliberately not parseLeadingNumber: the driver must not
// depend on the reader it is used to check.
std::optional<double> readExactDouble(std::string_view word) {
    // These spellings are matched before from_chars, because the check below refuses any word
    // holding i, I, n or N.
    if (word == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (word == "Infinity") return std::numeric_limits<double>::infinity();
    if (word == "-Infinity") return -std::numeric_limits<double>::infinity();
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars would also take "inf" and "nan"; only plain decimal numerals are meant here.
    bool decimal = !word.empty() && word.find_first_of("iInN") == std::string_view::npos;
    // The whole word must be consumed: "1.5x" stops at x and is refused.
    if (!decimal || error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Reads a base-10 int covering the whole word; a leading minus is accepted, and an out-of-range
// value is refused.
std::optional<int> readCount(std::string_view word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// ":number" takes exactly one word, the other three take a digit count and then the number. The
// number is checked before the count, so ":fixed a b" reports b first.
std::string answerNumberCommand(std::string_view name, std::string_view arguments) {
    std::vector<std::string_view> words = splitWords(arguments);
    bool takesCount = name != "number";
    std::size_t expected = takesCount ? 2 : 1;
    std::string usage = takesCount ? "error: usage :" + std::string(name) + " DIGITS NUMBER"
                                   : std::string("error: usage :number NUMBER");
    if (words.size() != expected) return usage;

    std::optional<double> x = readExactDouble(words.back());
    if (!x) return "error: not an exact number: " + std::string(words.back());
    if (!takesCount) return formatNumber(*x);

    std::optional<int> count = readCount(words.front());
    if (!count) return "error: not a digit count: " + std::string(words.front());
    if (name == "fixed") return formatFixed(*x, *count);
    if (name == "precision") return formatPrecision(*x, *count);
    // Only "exponential" reaches here, because answerEvalLine passes no other names.
    return formatExponential(*x, *count);
}

}  // namespace

std::string_view evalCommandSummary() {
    return "commands: EXPRESSION | :number X | :fixed D X | :precision P X | :exponential D X | "
           ":parse TEXT | :trim TEXT | :why EXPRESSION | :help";
}

// A line not starting with ':' is evaluated as an expression, the empty line included, and gives
// "failure" when no value results.
std::string answerEvalLine(std::string_view line) {
    if (line.empty() || line.front() != ':') {
        std::optional<double> value = ExpressionEvaluator::evaluate(line);
        return value ? formatNumber(*value) : "failure";
    }

    std::string_view rest = line.substr(1);
    std::size_t nameEnd = rest.find(' ');
    std::string_view name = rest.substr(0, nameEnd);
    // The text commands take everything after the single space verbatim, white space included.
    std::string_view text = nameEnd == std::string_view::npos ? std::string_view{} : rest.substr(nameEnd + 1);

    if (name == "parse") return formatNumber(parseLeadingNumber(text));
    if (name == "trim") return trimFractionZeros(text);
    if (name == "why") {
        const auto outcome = ExpressionEvaluator::evaluateExplained(text);
        if (outcome.value) return formatNumber(*outcome.value);
        return "failure: " + std::string(describeFailure(*outcome.failure));
    }
    if (name == "help") return std::string(evalCommandSummary());
    if (name == "number" || name == "fixed" || name == "precision" || name == "exponential") {
        return answerNumberCommand(name, text);
    }
    // An empty name from a bare ":" also lands here, with the command list appended.
    return "error: unknown command :" + std::string(name) + " (" + std::string(evalCommandSummary()) + ")";
}

}  // namespace vantrel
