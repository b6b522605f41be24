#include "engines/MathEngine.h"

#include <array>
#include <cmath>
#include <optional>

#include "engines/EntryText.h"
#include "engines/ExpressionEvaluator.h"
#include "engines/HistoryTexts.h"
#include "engines/NumberForms.h"
#include "engines/TextEdits.h"
#include "engines/TextScan.h"

namespace vantrel {

namespace {

constexpr std::string_view kError = "Error";

// Values that need something on their left: on the entry "0" they extend it ("0.", "0*") instead of
// replacing it. Everything else (digits, signs, parentheses, constants, letter digits) starts afresh.
bool extendsZero(std::string_view value) {
    constexpr std::array<std::string_view, 11> kNeedsLeft{".", "*", "/",  "%",  "**", "&",
                                                          "|", "^", "<<", ">>", "E"};
    for (auto v : kNeedsLeft)
        if (v == value) return true;
    return false;
}

std::optional<double> finiteValue(std::string_view text) {
    const auto value = ExpressionEvaluator::evaluate(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The shown result keeps to 12 characters where it can: longer fractions are cut to ten significant
// digits, longer whole numbers take the exponent form.
std::string shortResult(double value, bool wholeNumbersToExponent) {
    std::string text = formatNumber(value);
    if (text.size() <= 12) return text;
    if (wholeNumbersToExponent && text.find('.') == std::string::npos) return formatExponential(value, 6);
    return trimFractionZeros(formatPrecision(value, 10));
}

// The x that stands as an operand, not the x inside a function's name.
std::string fillPlaceholder(std::string_view functionTemplate, const std::string& operand) {
    std::string filled;
    for (std::size_t i = 0; i < functionTemplate.size(); ++i) {
        const char c = functionTemplate[i];
        const bool letterBefore = i > 0 && isAsciiLetter(functionTemplate[i - 1]);
        const bool letterAfter = i + 1 < functionTemplate.size() && isAsciiLetter(functionTemplate[i + 1]);
        if (c == 'x' && !letterBefore && !letterAfter)
            filled += "(" + operand + ")";
        else
            filled += c;
    }
    return filled;
}

}  // namespace

void MathEngine::append(std::string_view value) {
    std::string& input = state_.input;
    if (input == kError) input = "0";  // a new key after a failure starts from a clean entry
    if (input == "0" && !extendsZero(value))
        input = value;
    else
        input += value;
    if (input.empty()) input = "0";
}

void MathEngine::backspace() {
    std::string& input = state_.input;
    if (input == kError) {
        input = "0";
        return;
    }
    eraseLastCharacter(input);
    if (input.empty()) input = "0";
}

void MathEngine::toggleSign() {
    std::string& input = state_.input;
    if (input == "0" || input == kError) return;
    // Evaluated as it stands: "%" is the remainder here, and non-finite values are written out.
    const auto value = ExpressionEvaluator::evaluate(input);
    input = value ? formatNumber(*value * -1) : std::string(kError);
}

void MathEngine::sciFunc(std::string_view functionTemplate) {
    std::string& input = state_.input;
    const auto operand = finiteValue(prepareEntry(input));
    if (!operand) {
        input = kError;
        return;
    }
    const auto result = finiteValue(fillPlaceholder(functionTemplate, formatNumber(*operand)));
    input = result ? shortResult(*result, false) : std::string(kError);
}

void MathEngine::calculate() {
    std::string& input = state_.input;
    std::string prepared = prepareEntry(input);
    const std::size_t kept = prepared.find_last_not_of("+-*/");
    prepared.resize(kept == std::string::npos ? 0 : kept + 1);

    const auto value = finiteValue(prepared);
    if (!value) {
        input = kError;
        return;
    }
    std::string result = shortResult(*value, true);
    history_.log(arithmeticEntry(input, result));
    input = std::move(result);
}

}  // namespace vantrel
