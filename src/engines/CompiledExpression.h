#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engines/EvaluationFailure.h"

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
        ShiftLeft,
        ShiftRight,
        And,
        Xor,
        Or,
    };
    Code code = Code::Number;
    double number = 0;
    Function function = nullptr;
};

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

  private:
    friend class ExpressionEvaluator;

    std::vector<expression::Op> ops_;
    std::optional<EvaluationFailure> failure_ = EvaluationFailure::MissingOperand;
    // The deepest nesting at which the variable stands, or -1 when it does not occur. The written
    // value's own parentheses (and the sign of a negative value) nest one (two) deeper.
    int variableDepth_ = -1;
};

}  // namespace vantrel
