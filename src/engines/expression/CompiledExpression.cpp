// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/expression/CompiledExpression.h"

#include <cmath>
#include <limits>
#include <random>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/expression/RealRoot.h"

namespace vantrel {

namespace {

using expression::Op;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The bit operators see their operands as signed 32-bit integers.
std::int32_t toInt32(double v) {
    // Non-finite operands count as 0.
    if (!std::isfinite(v)) return 0;
    // Truncated, then taken modulo 2^32; a negative remainder moves up into [0, 2^32), so -1
    // becomes 4294967295, which reads back as the int32 -1.
    double m = std::fmod(std::trunc(v), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
}

double power(double base, double exponent) {
    if (std::isnan(exponent)) return kNaN;
    // The exponent is tested before the base, so NaN ** 0 is 1.
    if (exponent == 0) return 1;
    if (std::isnan(base)) return kNaN;
    if (std::fabs(base) == 1 && std::isinf(exponent)) return kNaN;  // the C library says 1 here
    return std::pow(base, exponent);
}

double binary(Op::Code code, double a, double b) {
    switch (code) {
        case Op::Code::Add:
            return a + b;
        case Op::Code::Subtract:
            return a - b;
        case Op::Code::Multiply:
            return a * b;
        case Op::Code::Divide:
            return a / b;
        case Op::Code::Remainder:
            return std::fmod(a, b);  // sign of the dividend, exact
        case Op::Code::Power:
            return power(a, b);
        case Op::Code::Root:
            return realRoot(a, b);
        case Op::Code::ShiftLeft:
            // The shift is done on the unsigned value so that no signed overflow happens, and the
            // count is masked to 0–31: 1 << 33 gives 2.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(toInt32(a))
                                             << (static_cast<std::uint32_t>(toInt32(b)) & 31u));
        case Op::Code::ShiftRight:  // arithmetic: copies of the sign bit fill in
            // -8 >> 1 gives -4.
            return toInt32(a) >> (static_cast<std::uint32_t>(toInt32(b)) & 31u);
        case Op::Code::And:
            return toInt32(a) & toInt32(b);
        case Op::Code::Xor:
            return toInt32(a) ^ toInt32(b);
        case Op::Code::Or:
            return toInt32(a) | toInt32(b);
        default:
            return kNaN;
    }
}

}  // namespace

double expression::randomUnit() {
    // Seeded once per process, on the first draw.
    static std::mt19937_64 generator{std::random_device{}()};
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;  // 53 random bits: uniform in [0, 1)
}

std::optional<double> CompiledExpression::evaluate(double value) const {
    // An unreadable program gives no value.
    if (failure_) return std::nullopt;
    if (variableDepth_ >= 0) {
        // Written out, a negative value is a prefix form inside its parentheses.
        const int written = variableDepth_ + (value < 0 ? 2 : 1);
        if (written > ExpressionEvaluator::kMaxDepth) return std::nullopt;
        if (value == 0) value = 0;  // "0" reads back as +0
    }

    // The stack is reused across calls on each thread and emptied first.
    thread_local std::vector<double> stack;
    stack.clear();
    for (const Op& op : ops_) {
        switch (op.code) {
            case Op::Code::Number:
                stack.push_back(op.number);
                break;
            case Op::Code::Variable:
                stack.push_back(value);
                break;
            case Op::Code::Random:
                stack.push_back(expression::randomUnit());
                break;
            case Op::Code::Negate:
                // Prefix forms and calls replace the top value in place; a readable program puts
                // their operand there first.
                stack.back() = -stack.back();
                break;
            case Op::Code::BitNot:
                stack.back() = ~toInt32(stack.back());
                break;
            case Op::Code::Call:
                stack.back() = op.function(stack.back());
                break;
            // A binary operator pops the right operand and combines it with the left, which stays
            // on the stack.
            default: {
                const double right = stack.back();
                stack.pop_back();
                stack.back() = binary(op.code, stack.back(), right);
            }
        }
    }
    // The single value left on the stack is the result.
    return stack.back();
}

}  // namespace vantrel
