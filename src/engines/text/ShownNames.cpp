// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/text/ShownNames.h"

#include <array>
#include <optional>
#include <vector>

#include "engines/text/Glyphs.h"
#include "engines/text/TextScan.h"

namespace vantrel {

namespace {

using enum AngleRole;

// Matched on the radians or degrees spelling, and the first entry whose name starts the rest of
// the text wins. The angle role decides where "°" goes, and prefix lets a plain-number argument
// drop its parentheses.
constexpr CallName kCalls[] = {
    {"sinh\u207B\u00B9(", "Math.asinh(", "", None, false},
    {"cosh\u207B\u00B9(", "Math.acosh(", "", None, false},
    {"tanh\u207B\u00B9(", "Math.atanh(", "", None, false},
    {"sinh(", "Math.sinh(", "", None, false},
    {"cosh(", "Math.cosh(", "", None, false},
    {"tanh(", "Math.tanh(", "", None, false},
    {"sin\u207B\u00B9(", "Math.asin(", "asind(", Gives, false},
    {"cos\u207B\u00B9(", "Math.acos(", "acosd(", Gives, false},
    {"tan\u207B\u00B9(", "Math.atan(", "atand(", Gives, false},
    {"sin(", "Math.sin(", "sind(", Takes, false},
    {"cos(", "Math.cos(", "cosd(", Takes, false},
    {"tan(", "Math.tan(", "tand(", Takes, false},
    {"ln(", "Math.log(", "", None, false},
    {"log\u2081\u2080(", "Math.log10(", "", None, false},
    {"\u00B3\u221A(", "Math.cbrt(", "", None, true},
    {"\u221A(", "Math.sqrt(", "", None, true},
    {"e^(", "Math.exp(", "", None, true},
};

// tokenAt tries these only after every call has failed to match. "**" is shown as "^", and
// kRootSign maps to itself, so it changes nothing on screen but still counts as one name for
// lastNameLength.
constexpr ConstantName kConstants[] = {
    {kPiSign, "Math.PI"},
    {"e", "Math.E"},
    {"rand", "Math.random()"},
    {"^", "**"},
    {kRootSign, kRootSign},
};

// How the ")" of a call is written.
constexpr std::string_view kDropped = "";                          // "√9"
// Written in place of the call's ")" when the argument is a plain number, signed or not.
constexpr std::string_view kTakesDegrees = "\u00B0)";              // "sin(30°)"
// Closes the extra "(" that shownForm writes right after the call name, then the call's own
// parenthesis.
constexpr std::string_view kTakesDegreesGrouped = ")\u00B0)";      // "sin((2+1)°)"
constexpr std::string_view kGivesDegrees = ")\u00B0";              // "sin⁻¹(0.5)°"

// One name, or else one UTF-8 character; at and length are byte offsets into the tokenized text,
// and at most one of call and constant is set.
struct Token {
    std::size_t at = 0, length = 0;
    const CallName* call = nullptr;  // a call, which opens a parenthesis
    bool degrees = false;            // the call in its degree spelling
    const ConstantName* constant = nullptr;
};

// The lead byte plus every continuation byte after it, so "°" (C2 B0) counts 2; a stray
// continuation byte at pos counts as a character of its own.
std::size_t characterLength(std::string_view text, std::size_t pos) {
    std::size_t length = 1;
    while (pos + length < text.size() && (static_cast<unsigned char>(text[pos + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// The bytes a machine name starts with; most bytes of an entry (digits, operators) start none, and are
// not compared with every name.
constexpr std::array<bool, 256> kNameStarts = [] {
    std::array<bool, 256> starts{};
    const auto mark = [&](std::string_view name) {
        // Calls with no degree spelling have an empty degrees name and mark nothing.
        if (!name.empty()) starts[static_cast<unsigned char>(name[0])] = true;
    };
    for (const CallName& call : kCalls) {
        mark(call.radians);
        mark(call.degrees);
    }
    for (const ConstantName& constant : kConstants) mark(constant.machine);
    return starts;
}();

bool mayStartName(char c) {
    return kNameStarts[static_cast<unsigned char>(c)];
}

// pos must be below text.size(), since rest[0] is read unchecked. Within one call the radians
// spelling is tried before the degrees one.
Token tokenAt(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    // Most bytes of an entry skip every comparison here and become a one-character token.
    if (!mayStartName(rest[0])) return {pos, characterLength(text, pos), nullptr, false, nullptr};
    for (const CallName& call : kCalls) {
        if (rest.starts_with(call.radians)) return {pos, call.radians.size(), &call, false, nullptr};
        if (!call.degrees.empty() && rest.starts_with(call.degrees))
            return {pos, call.degrees.size(), &call, true, nullptr};
    }
    for (const ConstantName& constant : kConstants)
        if (rest.starts_with(constant.machine)) return {pos, constant.machine.size(), nullptr, false, &constant};
    return {pos, characterLength(text, pos), nullptr, false, nullptr};
}

// Every token is at least one byte long, so the loop ends, and the tokens cover the text end to
// end with no gaps.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    for (std::size_t pos = 0; pos < text.size();) {
        tokens.push_back(tokenAt(text, pos));
        pos += tokens.back().length;
    }
    return tokens;
}

// True only for a one-byte token that is no name, so the "(" inside "Math.sin(" never counts.
bool isChar(std::string_view text, const Token& token, char c) {
    return !token.call && !token.constant && token.length == 1 && text[token.at] == c;
}

// For each token that opens a parenthesis (a call or "("), the index of the token that closes it.
std::vector<std::optional<std::size_t>> closingTokens(std::string_view text, const std::vector<Token>& tokens) {
    // Calls and "(" share one stack. In "sind((1)" the ")" closes the inner "(", so the call stays
    // without a closing token. A ")" with nothing open is ignored.
    std::vector<std::optional<std::size_t>> closing(tokens.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].call || isChar(text, tokens[i], '(')) {
            open.push_back(i);
        } else if (isChar(text, tokens[i], ')') && !open.empty()) {
            closing[open.back()] = i;
            open.pop_back();
        }
    }
    return closing;
}

// Digits and points only, as the function keys write an operand: "9", "0.5", with signed also "-30".
bool isPlainNumber(std::string_view text, const std::vector<Token>& tokens, std::size_t from, std::size_t to,
                   bool isSigned = false) {
    // Only one leading "-" is allowed, and only for the degree-taking form, where "°" goes inside
    // the parentheses.
    if (isSigned && from < to && isChar(text, tokens[from], '-')) ++from;
    // An empty argument is not plain, so "Math.sqrt()" keeps its parentheses.
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (!isChar(text, tokens[i], '.') && !(tokens[i].length == 1 && !tokens[i].call && !tokens[i].constant &&
                                                isDigit(text[tokens[i].at])))
            return false;
    return true;
}

}  // namespace

std::span<const CallName> callNames() {
    return kCalls;
}

std::span<const ConstantName> constantNames() {
    return kConstants;
}

// One left-to-right pass. Each closing index is greater than the index of its call, so closeAs is
// filled before the loop reaches that ")". For example, "Math.sqrt(9)" becomes "√" + "9" +
// nothing, and "sind(2+1)" becomes "sin(" + "(" + "2+1" + ")°)".
std::string shownForm(std::string_view text) {
    const std::vector<Token> tokens = tokenize(text);
    const auto closing = closingTokens(text, tokens);
    // kDropped is an empty view with non-null data, so it still takes the closeAs branch below and
    // writes nothing.
    std::vector<std::string_view> closeAs(tokens.size());  // how a call's ")" is written; null data: as ")"
    std::string shown;
    shown.reserve(text.size() + 8);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.call) {
            const CallName& call = *token.call;
            const auto close = closing[i];
            const bool plain = close && isPlainNumber(text, tokens, i + 1, *close);
            if (call.prefix && plain) {
                // The shown name without its final "(".
                shown += call.shown.substr(0, call.shown.size() - 1);  // "√9", "e^2"
                closeAs[*close] = kDropped;
            } else if (token.degrees && call.angle == Takes && close) {
                shown += call.shown;
                if (isPlainNumber(text, tokens, i + 1, *close, true)) {
                    closeAs[*close] = kTakesDegrees;  // "sin(30°)", "sin(-30°)"
                } else {
                    shown += "(";  // "sin((2+1)°)": the whole argument is in degrees
                    closeAs[*close] = kTakesDegreesGrouped;
                }
            } else {
                shown += call.shown;
                if (token.degrees && call.angle == Gives && close)
                    closeAs[*close] = kGivesDegrees;  // "sin⁻¹(0.5)°"
            }
        } else if (token.constant) {
            shown += token.constant->shown;
        } else if (closeAs[i].data()) {
            shown += closeAs[i];
        } else if (isChar(text, token, '*')) {
            shown += kTimesSign;
        } else if (isChar(text, token, '/')) {
            shown += kDivideSign;
        } else {
            shown += text.substr(token.at, token.length);
        }
    }
    return shown;
}

// The text is tokenized from its start, because name boundaries can't be found by reading
// backward. An empty text never enters the loop, and the default token gives 0.
std::size_t lastNameLength(std::string_view text) {
    Token last;
    for (std::size_t pos = 0; pos < text.size(); pos += last.length) last = tokenAt(text, pos);
    return last.call || last.constant ? last.length : 0;
}

}  // namespace vantrel
