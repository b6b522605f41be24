// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/MathEngine.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/text/EntryText.h"
#include "engines/text/Glyphs.h"
#include "engines/text/HistoryTexts.h"
#include "engines/text/NumberForms.h"
#include "engines/text/ResultText.h"
#include "engines/text/ShownNames.h"
#include "engines/text/TextEdits.h"
#include "engines/text/TextScan.h"

namespace vantrel {

namespace {

// Values that need something on their left: on the entry "0" they extend it ("0.", "0*") instead of
// replacing it. Everything else (digits, signs, parentheses, constants, letter digits) starts afresh.
bool extendsZero(std::string_view value) {
    constexpr std::array<std::string_view, 12> kNeedsLeft{".", "*", "/",  "%",  "**", "&",
                                                          "|", "^", "<<", ">>", "E",  kRootSign};
    for (auto v : kNeedsLeft)
        if (v == value) return true;
    return false;
}

std::optional<double> finiteValue(std::string_view text) {
    const auto value = ExpressionEvaluator::evaluate(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Written as a key's operand: a plain positive number as it is ("9", "0.5"), anything else in
// parentheses ("(-3)", "(1e+21)"), so that "(-3)**2" is 9 and the history shows "(-3)^2".
std::string operandText(double value) {
    const std::string written = formatNumber(value);
    const bool plain = written.find_first_not_of("0123456789.") == std::string::npos;
    return plain ? written : "(" + written + ")";
}

// Fills the x that stands as an operand, not the x inside a function's name; inside a call's own
// parentheses ("Math.sqrt(x)") the operand needs none of its own.
std::string fillPlaceholder(std::string_view functionTemplate, double operand) {
    const std::string written = formatNumber(operand);
    std::string filled;
    for (std::size_t i = 0; i < functionTemplate.size(); ++i) {
        const char c = functionTemplate[i];
        const bool letterBefore = i > 0 && isAsciiLetter(functionTemplate[i - 1]);
        const bool letterAfter = i + 1 < functionTemplate.size() && isAsciiLetter(functionTemplate[i + 1]);
        const bool inCall = i > 0 && functionTemplate[i - 1] == '(' && i + 1 < functionTemplate.size() &&
                            functionTemplate[i + 1] == ')';
        if (c == 'x' && !letterBefore && !letterAfter)
            filled += inCall ? written : operandText(operand);
        else
            filled += c;
    }
    return filled;
}

// "=" drops the operators left dangling at the end: 9+ is 9, 5** is 5, 27ʸ√ is 27.
void dropTrailingOperators(std::string& text) {
    for (;;) {
        if (text.ends_with(kRootSign))
            text.resize(text.size() - kRootSign.size());
        else if (!text.empty() && isOneOf(text.back(), kArithmeticOperators))
            text.pop_back();
        else
            return;
    }
}

struct TrigKey {
    std::string_view functionTemplate;  // what the key carries
    std::string_view name;
    bool takesAngles;  // circular, not hyperbolic
};

constexpr TrigKey kTrigKeys[] = {
    {"Math.sin(x)", "sin", true},    {"Math.cos(x)", "cos", true},    {"Math.tan(x)", "tan", true},
    {"Math.sinh(x)", "sinh", false}, {"Math.cosh(x)", "cosh", false}, {"Math.tanh(x)", "tanh", false},
};

const TrigKey* findTrigKey(std::string_view functionTemplate) {
    for (const auto& key : kTrigKeys)
        if (key.functionTemplate == functionTemplate) return &key;
    return nullptr;
}

// The function the key computes now: "Math.sin", "Math.asinh", in degrees "sind", "asind".
std::string trigFunction(const TrigKey& key, const State& state) {
    std::string name = (state.second ? "a" : "") + std::string(key.name);
    if (key.takesAngles && state.angleUnit == AngleUnit::Degrees) return name + "d";
    return "Math." + name;
}

// Keys that type a value rather than extend one: digits, the point, π, e, a random number, and in
// Programming mode the letter digits (elsewhere "E" is the exponent key, which extends).
bool startsValue(std::string_view value, Mode mode) {
    if (value.empty()) return false;
    if (isDigit(value[0]) || value == "." || value.starts_with("Math.")) return true;
    const bool letterDigit = value == "FF" || (value.size() == 1 && value[0] >= 'A' && value[0] <= 'F');
    return mode == Mode::Programmer && letterDigit;
}

}  // namespace

void MathEngine::markShownValue() {
    state_.shownValue = ShownValue{state_.input, 0};
}

void MathEngine::startNewValue() {
    auto shown = std::exchange(state_.shownValue, std::nullopt);
    if (!shown || shown->entry != state_.input) return;
    state_.input.resize(shown->from);
    if (state_.input.empty()) state_.input = "0";
}

bool MathEngine::continuesEntry(std::string_view value) {
    return value != "." && extendsZero(value);
}

void MathEngine::append(std::string_view value) {
    std::string& input = state_.input;
    if (startsValue(value, state_.mode))
        startNewValue();
    else
        state_.shownValue.reset();
    if (input == kErrorText) input = "0";  // a new key after a failure starts from a clean entry
    if (input == "0" && !extendsZero(value))
        input = value;
    else
        input += value;
    if (input.empty()) input = "0";
}

void MathEngine::backspace() {
    std::string& input = state_.input;
    state_.shownValue.reset();  // Backspace edits a shown value
    if (input == kErrorText) {
        input = "0";
        return;
    }
    // "2Math.PI" shows as "2π": one sign, deleted whole. Programming mode has no names, and shows "**" as
    // the two signs it is.
    if (const std::size_t name = state_.mode == Mode::Programmer ? 0 : lastNameLength(input))
        input.resize(input.size() - name);
    else
        eraseLastCharacter(input);
    if (input.empty()) input = "0";
}

void MathEngine::toggleSign() {
    std::string& input = state_.input;
    if (input == "0" || input == kErrorText) return;
    // Evaluated as it stands: "%" is the remainder here, and non-finite values are written out.
    const auto value = ExpressionEvaluator::evaluate(input);
    input = value ? formatNumber(*value * -1) : std::string(kErrorText);
}

void MathEngine::sciFunc(std::string_view functionTemplate) {
    const auto operand = finiteValue(prepareEntry(state_.input));
    if (!operand) {
        state_.input = kErrorText;
        return;
    }
    const TrigKey* trig = findTrigKey(functionTemplate);
    if (!trig) return applyFunction(fillPlaceholder(functionTemplate, *operand));
    applyFunction(trigFunction(*trig, state_) + "(" + formatNumber(*operand) + ")");
}

void MathEngine::factorial() {
    const auto operand = finiteValue(prepareEntry(state_.input));
    if (!operand) {
        state_.input = kErrorText;
        return;
    }
    applyFunction(operandText(*operand) + "!");
}

void MathEngine::applyFunction(const std::string& call) {
    const auto result = finiteValue(call);
    if (!result) {
        state_.input = kErrorText;
        return;
    }
    state_.input = shortResult(*result, false);
    history_.log(functionEntry(call, state_.input));
    markShownValue();  // a result as one of "=" is: the next digit starts a new entry
}

void MathEngine::rootOf() {
    append(kRootSign);
}

std::optional<double> MathEngine::valueAsEquals(std::string_view entry) {
    std::string prepared = prepareEntry(entry);
    dropTrailingOperators(prepared);
    return finiteValue(prepared);
}

void MathEngine::calculate() {
    std::string& input = state_.input;
    const auto value = valueAsEquals(input);
    if (!value) {
        input = kErrorText;
        return;
    }
    std::string result = shortResult(*value, true);
    history_.log(arithmeticEntry(input, result));
    input = std::move(result);
    markShownValue();
}

void MathEngine::toggleSecond() {
    state_.second = !state_.second;
}

void MathEngine::toggleAngleUnit() {
    state_.angleUnit = state_.angleUnit == AngleUnit::Radians ? AngleUnit::Degrees : AngleUnit::Radians;
}

void MathEngine::memoryClear() {
    state_.memory.reset();
}

void MathEngine::memoryAdd() {
    addToMemory(1);
}

void MathEngine::memorySubtract() {
    addToMemory(-1);
}

void MathEngine::addToMemory(double sign) {
    const auto value = valueAsEquals(state_.input);
    if (!value) return;
    const double sum = state_.memory.value_or(0) + sign * *value;
    if (std::isfinite(sum)) state_.memory = sum;
}

void MathEngine::memoryRecall() {
    const auto text = memoryText(state_);
    if (!text) return;
    startNewValue();
    const std::string& input = state_.input;
    const bool startsAfresh = input == "0" || input == kErrorText;
    const std::string recalled =
        !startsAfresh && text->starts_with('-') && endsWithOperator(input) ? "(" + *text + ")" : *text;
    append(recalled);
    state_.shownValue = ShownValue{input, input.size() - recalled.size()};
}

std::optional<std::string> MathEngine::memoryText(const State& state) {
    if (!state.memory) return std::nullopt;
    return shortResult(*state.memory, true);
}

}  // namespace vantrel
