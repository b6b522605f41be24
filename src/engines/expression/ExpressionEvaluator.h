// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "engines/expression/CompiledExpression.h"
#include "engines/text/Glyphs.h"

namespace vantrel {

// The calculator's one expression language: numbers, Math.* constants and functions, NaN, Infinity,
// Error, the arithmetic operators, "**" and the 32-bit bit operators, all with JavaScript's meanings;
// beyond JavaScript, the root operator "x ʸ√ n" (binding like "**"), a postfix factorial "x!" and the
// circular functions in degrees sind, cosd, tand, asind, acosd, atand. Nothing is ever run as code.
// Every byte string gives a value or a failure with its reason; never a crash, throw or hang.
// Time is linear in the text's length.
class ExpressionEvaluator {
  public:
    // Parentheses, calls and prefix operators nest at most this deep; deeper texts fail.
    static constexpr int kMaxDepth = 256;
    // The root operator as it stands in the entry and on the display.
    static constexpr std::string_view kRootOperator = kRootSign;

    static std::optional<double> evaluate(std::string_view text);

    // evaluate, with the reason when the text is not an expression.
    struct Outcome {
        std::optional<double> value;
        std::optional<EvaluationFailure> failure;  // set exactly when value is not
    };
    static Outcome evaluateExplained(std::string_view text);

    // Reads text once for many evaluations. Every letter variable in it, in either case and also
    // inside words, stands for the value later given to CompiledExpression::evaluate.
    static CompiledExpression compile(std::string_view text, char variable);
};

}  // namespace vantrel
