// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace vantrel {

// Why a text is not an expression. For tests and diagnostics only: the engines show "Error" whatever
// the reason.
enum class EvaluationFailure : std::uint8_t {
    NestingTooDeep,      // parentheses, calls and prefix operators nested past the limit
    UnknownName,         // a word that is neither a constant nor a function: "pi", "Math.P", "ROL"
    LeadingZero,         // an octal-looking number: "05", "00.5"
    StrayCharacter,      // a character that starts no token: "?", "π", "×", a lone ">"
    DoubledSign,         // "++" or "--" written together
    MissingOperand,      // an operator or the end where an operand belongs: "5+", "*5", "", "()"
    PowerAfterPrefix,    // a prefix form left of "**": "-5 ** 2" is refused rather than guessed at
    MissingParenthesis,  // "(1", "Math.sin", "Math.random(1)"
    TextLeftOver,        // a whole expression with more after it: "5 0", "1)", "2(3)"
};

// "nesting too deep", "unknown name", ...
std::string_view describeFailure(EvaluationFailure failure);

}  // namespace vantrel
