// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Keyboard.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "engines/text/BaseDigits.h"

namespace vantrel {

namespace {

constexpr Key typed(char c) {
    return Key::typing(static_cast<char32_t>(c));
}

// Each row gives key, effect, fromField and withheld. Only Enter, "=" and Escape also act while a
// field has the focus.
constexpr KeyRule kWithheldRules[] = {
    // "=" calculates like Enter, so a focused graphing field never receives it as text.
    {NamedKey::Enter, KeyEffect::Calculate, true, true},
    {typed('='), KeyEffect::Calculate, true, true},
    {NamedKey::Escape, KeyEffect::ClearAll, true, true},
    // The operators and Backspace are kept from the host, whose own bindings would act on them too.
    {typed('/'), KeyEffect::Append, false, true},
    {typed('*'), KeyEffect::Append, false, true},
    {typed('-'), KeyEffect::Append, false, true},
    {typed('+'), KeyEffect::Append, false, true},
    {typed('^'), KeyEffect::Power, false, true},
    {NamedKey::Backspace, KeyEffect::Backspace, false, true},
};
// The rules built from these two strings are never withheld and never read from a field.
constexpr std::string_view kTypedRest = "0123456789.()%abcdefABCDEF";  // the digits, signs and letters
constexpr std::string_view kKeypadCharacters = "xX|&<>";               // see keypadCharacter

// The index falls in one of three ranges: the 9 withheld rules, then the 26 characters of
// kTypedRest, then the 6 keypad characters. Example: index 9 is '0', and index 35 (35 - 9 - 26 =
// 0) is 'x'.
constexpr KeyRule ruleAt(std::size_t index) {
    constexpr std::size_t withheld = std::size(kWithheldRules);
    if (index < withheld) return kWithheldRules[index];
    if (index >= withheld + kTypedRest.size())
        return {typed(kKeypadCharacters[index - withheld - kTypedRest.size()]), KeyEffect::KeypadCharacter,
                false, false};
    const char c = kTypedRest[index - withheld];
    const bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    return {typed(c), letter ? KeyEffect::HexLetter : KeyEffect::Append, false, false};
}

template <std::size_t... Index>
constexpr std::array<KeyRule, sizeof...(Index)> rulesAt(std::index_sequence<Index...>) {
    // The pack expands at compile time, so kRules is a constexpr array of 41 rules.
    return {ruleAt(Index)...};
}

constexpr auto kRules = rulesAt(
    std::make_index_sequence<std::size(kWithheldRules) + kTypedRest.size() + kKeypadCharacters.size()>());

const KeyRule* ruleOf(Key key) {
    // This is a linear search that returns the first match. The pointer points into the static
    // kRules, so it stays valid.
    const auto it = std::find_if(kRules.begin(), kRules.end(), [key](const KeyRule& rule) { return rule.key == key; });
    return it == kRules.end() ? nullptr : &*it;
}

// The keypad key a printable character stands for in the mode, as the key's value.
constexpr unsigned in(Mode mode) {
    // Each mode gets its own bit, so one row's mask can list several modes.
    return 1u << static_cast<unsigned>(mode);
}
constexpr unsigned kBasicOrScientific = in(Mode::Basic) | in(Mode::Scientific);

struct KeypadCharacter {
    char character;
    unsigned modes;  // in(...) | in(...)
    std::string_view value;
};
constexpr KeypadCharacter kKeypadValues[] = {
    {'x', kBasicOrScientific, "*"},    {'X', kBasicOrScientific, "*"},
    {'x', in(Mode::Graphing), "x"},  // the graph's variable
    {'|', in(Mode::Programmer), "|"},  {'&', in(Mode::Programmer), "&"},
    {'<', in(Mode::Programmer), "<<"}, {'>', in(Mode::Programmer), ">>"},
};

std::optional<std::string_view> keypadCharacter(char c, Mode mode) {
    for (const auto& row : kKeypadValues)
        if (row.character == c && (row.modes & in(mode)) != 0) return row.value;
    return std::nullopt;
}

}  // namespace

std::span<const KeyRule> keyboardRules() {
    return kRules;
}

bool isWithheld(Key key, bool fieldFocused) {
    const KeyRule* rule = ruleOf(key);
    // A rule withheld only without field focus, such as '/', reaches a focused field as typing. A
    // key with no rule is never withheld.
    return rule && rule->withheld && (rule->fromField || !fieldFocused);
}

bool completesTypedShift(Key key, std::string_view entry) {
    // Only the end of the entry is checked. Example: with entry "5<<", the key '<' completes the
    // shift.
    return (key == typed('<') && entry.ends_with("<<")) || (key == typed('>') && entry.ends_with(">>"));
}

bool isLetterKeyValue(std::string_view value) {
    // Lowercase letters and other two-letter values are refused.
    return value == "FF" || (value.size() == 1 && value[0] >= 'A' && value[0] <= 'F');
}

bool isValidInBase(std::string_view value, int base) {
    // An empty value is refused, while "00" is valid in any base that has 0.
    return !value.empty() &&
           std::all_of(value.begin(), value.end(), [base](char c) { return isDigitOfBase(c, base); });
}

std::optional<Action> keyAction(Key key, bool fieldFocused, Mode mode, int base) {
    const KeyRule* rule = ruleOf(key);
    // A focused field takes every other key as typing.
    if (!rule || (fieldFocused && !rule->fromField)) return std::nullopt;
    // Every rule but the named keys' is for an ASCII character.
    const char c = key.character() ? static_cast<char>(*key.character()) : '\0';
    switch (rule->effect) {
        case KeyEffect::Calculate:
            if (mode == Mode::Programmer) return Action{ActionName::CalculateProg, {}};
            if (mode == Mode::Graphing) return Action{ActionName::PlotGraph, {}};
            return Action{ActionName::Calculate, {}};
        case KeyEffect::ClearAll:
            return Action{ActionName::ClearAll, {}};
        case KeyEffect::Backspace:
            return Action{ActionName::Backspace, {}};
        case KeyEffect::Append:
            // In Programming mode, a digit that isDigitOfBase refuses for the base gives no
            // action. Non-digit characters such as '.' or '(' still append.
            if (mode == Mode::Programmer && c >= '0' && c <= '9' && !isDigitOfBase(c, base)) return std::nullopt;
            return Action{ActionName::Append, std::string(1, c)};
        case KeyEffect::Power:  // the graph keypad's power key is "^" as well
            return Action{ActionName::Append,
                          std::string(mode == Mode::Programmer || mode == Mode::Graphing ? "^" : "**")};
        case KeyEffect::KeypadCharacter:
            if (const auto value = keypadCharacter(c, mode))
                return Action{ActionName::Append, std::string(*value)};
            return std::nullopt;
        case KeyEffect::HexLetter:
            if (mode != Mode::Programmer) return std::nullopt;
            // Lowercase letters are raised to uppercase, so 'c' appends "C".
            return Action{ActionName::AppendHex, std::string(1, c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c)};
    }
    // Reached only for a value outside the enum's listed cases, since every case above returns.
    return std::nullopt;
}

}  // namespace vantrel
