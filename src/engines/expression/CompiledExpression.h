// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engines/expression/EvaluationFailure.h"

namespace vantrel {

namespace expression {

using Function = double (*)(double);

// One step of a program in postfix order: operands push, operators pop theirs and push the result.
struct Op {
    enum class Code : std::uint8_t {
        Number,    // pushes number
        Variable,  // pushes the bound value
        Random,    // pushes a fresh draw from [0, 1)
        Negate,
        BitNot,
        Call,  // applies function
        Add,
        Subtract,
        Multiply,
        Divide,
        Remainder,
        Power,
        Root,  // the real root: left ʸ√ right
        ShiftLeft,
        ShiftRight,
        And,
        Xor,
        Or,
    };
    Code code = Code::Number;
    double number = 0;
    Function function = nullptr;
    // A number written in the text (not a named constant): where its characters stand, so that a
    // runner on exact values can read them whole instead of as the nearest double.
    std::uint32_t textBegin = 0;
    std::uint32_t textLength = 0;
};

// The draw behind "Math.random()": uniform in [0, 1).
double randomUnit();

}  // namespace expression

// An expression read once and evaluated as often as needed, the graph's way of sampling one formula
// at 301 values. Made by ExpressionEvaluator::compile.
class CompiledExpression {
  public:
    // The value of the text with the variable bound to value, exactly as evaluating the text with
    // "(" + formatNumber(value) + ")" written in place of every variable letter would give it.
    std::optional<double> evaluate(double value = 0) const;

    bool readable() const { return !failure_; }
    // Why the text could not be read; none when it could.
    std::optional<EvaluationFailure> failure() const { return failure_; }
    // The program in postfix order, for runners on other kinds of values.
    const std::vector<expression::Op>& ops() const { return ops_; }

  private:
    friend class ExpressionEvaluator;

    std::vector<expression::Op> ops_;
    std::optional<EvaluationFailure> failure_ = EvaluationFailure::MissingOperand;
    // The deepest nesting at which the variable stands, or -1 when it does not occur. The written
    // value's own parentheses (and the sign of a negative value) nest one (two) deeper.
    int variableDepth_ = -1;
};

}  // namespace vantrel
