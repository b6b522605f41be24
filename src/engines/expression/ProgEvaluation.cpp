// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/expression/ProgEvaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engines/expression/CompiledExpression.h"
#include "engines/expression/ExpressionEvaluator.h"
#include "engines/text/NumberForms.h"
#include "engines/text/ProgNumbers.h"

namespace vantrel::prog {

namespace {

using expression::Op;

static_assert(sizeof(long) == 8 && sizeof(unsigned long) == 8, "GMP's si/ui calls must carry 64 bits");

constexpr double kLog2Of10 = 3.3219280948873623;
const std::string kTooBig = "a value needs more than " + std::to_string(kMaxValueBits) + " bits";

// NaN and the infinities are no rationals; they keep the double they are, because a function can still
// make something finite of them (Math.exp(-Infinity) is 0).
struct Value {
    mpq_class exact;
    double special = 0;  // the non-finite double while !finite
    bool finite = true;
};

bool tooBig(mpz_srcptr z) {
    return mpz_sizeinbase(z, 2) > kMaxValueBits;
}
bool tooBig(const mpq_class& q) {
    return tooBig(q.get_num_mpz_t()) || tooBig(q.get_den_mpz_t());
}

class Runner {
  public:
    Runner(std::string_view text, WordRules rules) : text_(text), rules_(rules) {}

    ExactOutcome run(const std::vector<Op>& ops) {
        for (const Op& op : ops)
            if (!step(op)) return {std::nullopt, error_};
        const Value& result = stack_[0];
        if (!result.finite)
            return {std::nullopt, "the result is " + formatNumber(result.special) + ", not a finite number"};
        return {result.exact, {}};
    }

  private:
    bool fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    Value& push() {
        if (top_ == stack_.size()) stack_.emplace_back();
        Value& v = stack_[top_++];
        v.finite = true;
        return v;
    }

    bool step(const Op& op) {
        const bool literalOnTop = std::exchange(literalOnTop_, false);
        switch (op.code) {
            case Op::Code::Number: {
                if (op.textLength == 0) return fromDouble(op.number, push());
                Value& v = push();
                if (!readLiteral(text_.substr(op.textBegin, op.textLength), v)) return false;
                if (rules_.wordLiterals && isInteger(v)) toWord(v);
                literalOnTop_ = true;
                return true;
            }
            case Op::Code::Random:
                return fromDouble(expression::randomUnit(), push());
            case Op::Code::Negate: {
                Value& v = stack_[top_ - 1];
                if (v.finite)
                    mpq_neg(v.exact.get_mpq_t(), v.exact.get_mpq_t());
                else
                    v.special = -v.special;
                // "-128" is one number of the signed word, as the display reads it: not -(-128).
                if (literalOnTop && rules_.signedLiterals && isInteger(v)) toWord(v);
                return true;
            }
            case Op::Code::BitNot: {
                Value& v = stack_[top_ - 1];
                return setInt64(v, ~toInt64(v));
            }
            case Op::Code::Call: {
                Value& v = stack_[top_ - 1];
                return fromDouble(op.function(v.finite ? nearestDoubleOfRational(v.exact) : v.special), v);
            }
            case Op::Code::Add:
            case Op::Code::Subtract:
            case Op::Code::Multiply:
            case Op::Code::Divide:
            case Op::Code::Remainder:
            case Op::Code::Power:
                --top_;
                return arithmetic(op.code, stack_[top_ - 1], stack_[top_]);
            case Op::Code::ShiftLeft:
            case Op::Code::ShiftRight:
            case Op::Code::And:
            case Op::Code::Xor:
            case Op::Code::Or:
                --top_;
                return bitwise(op.code, stack_[top_ - 1], stack_[top_]);
            default:  // the variable, and anything this runner was not taught
                return fail("the entry holds something Programming mode does not compute");
        }
    }

    bool fromDouble(double d, Value& v) {
        v.finite = std::isfinite(d);
        if (v.finite)
            v.exact = d;  // exact: every finite double is a rational
        else
            v.special = d;
        return true;
    }

    // A number as the text writes it: digits, an optional point and digits, an optional exponent.
    bool readLiteral(std::string_view s, Value& v) {
        // The common case, a plain integer of up to 38 digits (every 64-bit value): read in two
        // machine-word halves, with no text or power of ten to build.
        if (s.size() <= 38 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            const std::size_t split = s.size() > 19 ? s.size() - 19 : 0;
            const auto readWord = [](std::string_view digits) {
                unsigned long word = 0;
                for (char c : digits) word = word * 10 + static_cast<unsigned long>(c - '0');
                return word;
            };
            mpq_ptr q = v.exact.get_mpq_t();
            mpz_set_ui(mpq_numref(q), readWord(s.substr(0, split)));
            if (split > 0) {
                mpz_ui_pow_ui(power_.get_mpz_t(), 10, 19);
                mpz_mul(mpq_numref(q), mpq_numref(q), power_.get_mpz_t());
            }
            mpz_add_ui(mpq_numref(q), mpq_numref(q), readWord(s.substr(split)));
            mpz_set_ui(mpq_denref(q), 1);
            return true;
        }
        const std::size_t point = std::min(s.find('.'), s.find_first_of("eE"));
        const std::size_t exponentAt = std::min(s.find_first_of("eE"), s.size());
        std::string digits(s.substr(0, point));
        if (point < exponentAt) digits.append(s.substr(point + 1, exponentAt - point - 1));
        const long long fractionDigits =
            point < exponentAt ? static_cast<long long>(exponentAt - point - 1) : 0;

        long long exponent = 0;
        if (exponentAt < s.size()) {
            std::size_t i = exponentAt + 1;
            const bool negative = s[i] == '-';
            if (s[i] == '-' || s[i] == '+') ++i;
            // Saturates far beyond anything the size check lets through.
            for (; i < s.size(); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 1'000'000'000'000LL);
            if (negative) exponent = -exponent;
        }

        const std::size_t firstSignificant = digits.find_first_not_of('0');
        if (firstSignificant == std::string::npos) {
            v.exact = 0;
            return true;
        }
        digits.erase(0, firstSignificant);
        // The value is M * 10^scale with M of n digits: at least 10^(n - 1 + scale), and its reduced
        // denominator is at least 10^(-scale - n). Either too far out fails before any work.
        const auto n = static_cast<double>(digits.size());
        const auto scale = static_cast<double>(exponent - fractionDigits);
        const double limit = static_cast<double>(kMaxValueBits) + 2;
        if ((n - 1) * kLog2Of10 > limit || (n - 1 + scale) * kLog2Of10 > limit ||
            (-scale - n) * kLog2Of10 > limit)
            return fail(kTooBig);

        mpz_set_str(scratch_.get_mpz_t(), digits.c_str(), 10);
        const long long tens = exponent - fractionDigits;
        mpz_ui_pow_ui(power_.get_mpz_t(), 10, static_cast<unsigned long>(tens < 0 ? -tens : tens));
        if (tens >= 0) {
            scratch_ *= power_;
            v.exact = scratch_;
        } else {
            mpq_set_num(v.exact.get_mpq_t(), scratch_.get_mpz_t());
            mpq_set_den(v.exact.get_mpq_t(), power_.get_mpz_t());
            v.exact.canonicalize();
        }
        return tooBig(v.exact) ? fail(kTooBig) : true;
    }

    // Truncated toward zero, then its low 64 bits read as two's complement; NaN and infinities give 0.
    std::int64_t toInt64(const Value& v) {
        if (!v.finite) return 0;
        mpz_srcptr num = v.exact.get_num_mpz_t();
        if (mpz_cmp_ui(v.exact.get_den_mpz_t(), 1) == 0 && mpz_fits_slong_p(num)) return mpz_get_si(num);
        mpz_tdiv_q(scratch_.get_mpz_t(), num, v.exact.get_den_mpz_t());
        mpz_fdiv_r_2exp(scratch_.get_mpz_t(), scratch_.get_mpz_t(), 64);
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(mpz_get_ui(scratch_.get_mpz_t())));
    }

    static bool isInteger(const Value& v) { return mpz_cmp_ui(v.exact.get_den_mpz_t(), 1) == 0; }

    // The integer's low bits of the word, the top one counting negative when the literals are signed.
    void toWord(Value& v) {
        mpz_ptr z = mpq_numref(v.exact.get_mpq_t());
        const auto bits = static_cast<mp_bitcnt_t>(rules_.bits);
        mpz_fdiv_r_2exp(z, z, bits);
        if (!rules_.signedLiterals || mpz_tstbit(z, bits - 1) == 0) return;
        mpz_set_ui(scratch_.get_mpz_t(), 0);
        mpz_setbit(scratch_.get_mpz_t(), bits);
        mpz_sub(z, z, scratch_.get_mpz_t());
    }

    static bool setInt64(Value& v, std::int64_t x) {
        mpq_set_si(v.exact.get_mpq_t(), x, 1);
        v.finite = true;
        return true;
    }

    bool bitwise(Op::Code code, Value& a, const Value& b) {
        const std::int64_t x = toInt64(a);
        const std::int64_t y = toInt64(b);
        const unsigned count = static_cast<unsigned>(y & 63);  // -1 counts as 63
        switch (code) {
            case Op::Code::ShiftLeft:
                return setInt64(a, static_cast<std::int64_t>(static_cast<std::uint64_t>(x) << count));
            case Op::Code::ShiftRight:
                return setInt64(a, shiftRight(x, count));
            case Op::Code::And:
                return setInt64(a, x & y);
            case Op::Code::Xor:
                return setInt64(a, x ^ y);
            default:
                return setInt64(a, x | y);
        }
    }

    // The word moved to the top of 64 bits and shifted back down past its unused bits with the rest.
    std::int64_t shiftRight(std::int64_t x, unsigned count) const {
        const auto unused = static_cast<unsigned>(64 - rules_.bits);
        const std::uint64_t word = static_cast<std::uint64_t>(x) << unused;
        const unsigned total = count + unused;
        if (rules_.arithmeticShift) return static_cast<std::int64_t>(word) >> std::min(total, 63u);
        return total >= 64 ? 0 : static_cast<std::int64_t>(word >> total);
    }

    bool arithmetic(Op::Code code, Value& a, const Value& b) {
        if (!a.finite || !b.finite)
            return fail("arithmetic on " + formatNumber(a.finite ? b.special : a.special));
        const bool zeroDivisor = mpq_sgn(b.exact.get_mpq_t()) == 0;
        const bool ring = code == Op::Code::Add || code == Op::Code::Subtract || code == Op::Code::Multiply;
        if (ring && isInteger(a) && isInteger(b)) {
            // Integers stay integers: no common denominator to find.
            mpz_ptr x = mpq_numref(a.exact.get_mpq_t());
            mpz_srcptr y = mpq_numref(b.exact.get_mpq_t());
            if (code == Op::Code::Add) mpz_add(x, x, y);
            if (code == Op::Code::Subtract) mpz_sub(x, x, y);
            if (code == Op::Code::Multiply) mpz_mul(x, x, y);
            return tooBig(x) ? fail(kTooBig) : true;
        }
        switch (code) {
            case Op::Code::Add:
                a.exact += b.exact;
                break;
            case Op::Code::Subtract:
                a.exact -= b.exact;
                break;
            case Op::Code::Multiply:
                a.exact *= b.exact;
                break;
            case Op::Code::Divide:
                if (zeroDivisor) return fail("division by zero");
                a.exact /= b.exact;
                break;
            case Op::Code::Remainder: {
                if (zeroDivisor) return fail("division by zero");
                // a - b * trunc(a / b): the sign of the dividend, as in the double language.
                quotient_ = a.exact / b.exact;
                mpz_tdiv_q(scratch_.get_mpz_t(), quotient_.get_num_mpz_t(), quotient_.get_den_mpz_t());
                quotient_ = b.exact * scratch_;
                a.exact -= quotient_;
                break;
            }
            default:
                return power(a, b);
        }
        return tooBig(a.exact) ? fail(kTooBig) : true;
    }

    bool power(Value& a, const Value& b) {
        if (mpz_cmp_ui(b.exact.get_den_mpz_t(), 1) != 0) {
            // A fractional exponent leaves the rationals: the double power, as the double language has it.
            const double r = std::pow(nearestDoubleOfRational(a.exact), nearestDoubleOfRational(b.exact));
            if (!std::isfinite(r)) return fail("the power is " + formatNumber(r) + ", not a finite number");
            return fromDouble(r, a);
        }
        mpz_srcptr e = b.exact.get_num_mpz_t();
        mpq_ptr base = a.exact.get_mpq_t();
        if (mpz_sgn(e) == 0) {
            a.exact = 1;
            return true;
        }
        if (mpq_sgn(base) == 0) return mpz_sgn(e) < 0 ? fail("division by zero") : true;
        const std::size_t bits =
            std::max(mpz_sizeinbase(mpq_numref(base), 2), mpz_sizeinbase(mpq_denref(base), 2));
        if (bits == 1) {  // 1 or -1
            if (mpz_even_p(e)) a.exact = 1;
            return true;
        }
        // Every factor adds at least bits - 1 bits, so the size is known to fail before any work.
        if (!mpz_fits_slong_p(e)) return fail(kTooBig);
        const long n = mpz_get_si(e);
        const unsigned long m = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
        if (m > kMaxValueBits / (bits - 1)) return fail(kTooBig);
        // Coprime numerator and denominator stay coprime in every power: nothing to reduce.
        mpz_pow_ui(mpq_numref(base), mpq_numref(base), m);
        mpz_pow_ui(mpq_denref(base), mpq_denref(base), m);
        if (n < 0) mpq_inv(base, base);
        return tooBig(a.exact) ? fail(kTooBig) : true;
    }

    std::string_view text_;
    WordRules rules_;
    // Kept between runs so that a fresh evaluation reuses the numbers' storage.
    static thread_local std::vector<Value> stack_;
    std::size_t top_ = 0;
    bool literalOnTop_ = false;  // the last step pushed a number written in the text
    static thread_local mpz_class scratch_;
    static thread_local mpz_class power_;
    static thread_local mpq_class quotient_;
    std::string error_;
};

thread_local std::vector<Value> Runner::stack_;
thread_local mpz_class Runner::scratch_;
thread_local mpz_class Runner::power_;
thread_local mpq_class Runner::quotient_;

}  // namespace

ExactOutcome evaluateExact(std::string_view text, WordRules rules) {
    // The program marks where each number stands with 32-bit offsets.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        return {std::nullopt, "the entry is too long"};
    thread_local CompiledExpression program;
    program = ExpressionEvaluator::compile(text, '\0');
    if (!program.readable()) return {std::nullopt, "the entry is not a valid expression"};
    return Runner(text, rules).run(program.ops());
}

}  // namespace vantrel::prog
