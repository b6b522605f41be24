// SPDX-License-Identifier: GPL-3.0-or-later
// Programming mode's = on exact values: the results a programmer checks by hand, the edges of the
// 64-bit operators and of the size bound, and a comparison with 128-bit integer arithmetic.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "engines/modes/ProgCalculation.h"
#include "engines/modes/ProgEngine.h"
#include "engines/expression/ProgEvaluation.h"
#include "engines/text/ProgNumbers.h"

using vantrel::DiagnosticLog;
using vantrel::ProgEngine;
using vantrel::State;
namespace prog = vantrel::prog;

namespace {

// The entry that = leaves, "Error" on a failure.
std::string equals(const std::string& entry, int base) {
    State state;
    DiagnosticLog log;
    ProgEngine engine(state, log);
    state.input = entry;
    state.base = base;
    engine.calculate();
    return state.input;
}

struct Case {
    int base;
    const char* entry;
    const char* result;
};

const Case kCases[] = {
    // Values past 2^53 and the 64-bit bit operators.
    {16, "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"},
    {16, "FFFFFFFFFFFFFFFF + 1", "0"},
    {16, "FFFFFFFFFFFFFFFF * FFFFFFFFFFFFFFFF", "1"},
    {16, "7FFFFFFFFFFFFFFF", "7FFFFFFFFFFFFFFF"},
    {10, "9007199254740993", "9007199254740993"},
    {16, "FFFFFFFF | 0", "FFFFFFFF"},
    {16, "F0F0F0F0F0F0F0F0 & FF00FF00FF00FF00", "F000F000F000F000"},
    {16, "1 << 1F", "80000000"},
    {16, "1 << 20", "100000000"},
    {16, "100000000 NOR 0", "FFFFFFFEFFFFFFFF"},
    {10, "1 << 31", "2147483648"},
    {10, "3 ** 40", "12157665459056928801"},
    {16, "8000000000000000 >> 3F", "1"},  // logical in the unsigned view
    {16, "1 ROR 1", "8000000000000000"},

    // The other worked examples keep their results.
    {10, "5 NOR 3", "18446744073709551608"},
    {16, "A NOR B", "FFFFFFFFFFFFFFF4"},
    {10, "12&10", "8"},
    {10, "7%3", "1"},
    {10, "7/2", "3"},
    {10, "-7/2", "18446744073709551613"},
    {8, "17+1", "20"},
    {10, "5 << 3", "40"},
    {10, "1 NOR 2 + 3 NOR 4", "18446744073709551604"},
    {16, "7.A*2", "E"},

    // What fails in the double language still fails.
    {10, "5+", "Error"},
    {10, "1 NOR 2 NOR 3", "Error"},
    {10, "3+05", "Error"},
    {10, "-5 ** 2", "Error"},
    {10, "5 0", "Error"},
    {10, "Math.P", "Error"},

    // Exact rationals, truncated once at the end.
    {10, "7/2*2", "7"},
    {10, "1/3*3", "1"},
    {10, "(0.1+0.2-0.3)*1e17", "0"},  // doubles would give 5
    {10, "2 ** -2 * 8", "2"},
    {10, "7.5%2", "1"},
    {10, "-7%4", "18446744073709551613"},
    {10, "7%-4", "3"},
    {10, "1e30", "5076944270305263616"},
    {10, "1e999 + 5", "5"},
    {10, "4 ** 0.5", "2"},
    {10, "0 ** 0", "1"},
    {10, "(-1) ** 99999999999999999999", "18446744073709551615"},
    {10, "7/0", "Error"},
    {10, "7%0", "Error"},
    {10, "0 ** -1", "Error"},
    {10, "(-8) ** (1/3)", "Error"},

    // Shift counts modulo 64; >> is logical, as the values shown are unsigned.
    {10, "1 << 64", "1"},
    {10, "1 << 65", "2"},
    {10, "1 << 63", "9223372036854775808"},
    {10, "1 << -1", "9223372036854775808"},
    {10, "-8 >> 1", "9223372036854775804"},
    {10, "18446744073709551615 >> 60", "15"},
    {10, "9223372036854775808 >> 1", "4611686018427387904"},
    {10, "-1 >> 64", "18446744073709551615"},
    {10, "5 >> -1", "0"},
    {10, "~0", "18446744073709551615"},
    {10, "~5.7", "18446744073709551610"},
    {10, "18446744073709551616 | 3", "3"},  // 2^64 reads as 0

    // Rotations inside larger expressions.
    {10, "(1 ROR 1) | 1", "9223372036854775809"},
    {10, "2 * 1 ROL 63", "0"},
    {10, "1 ROL 63 >> 63", "1"},
    {16, "FFFFFFFFFFFFFFFF ROR 4 + 1", "0"},
    {16, "1 ROL 28 NOR 0", "FFFFFEFFFFFFFFFF"},

    // Names from restored entries keep their double meaning; NaN and infinities fail in arithmetic and
    // count as 0 in a bit operator.
    {10, "Math.PI*1000000", "3141592"},
    {10, "Math.E", "2"},
    {10, "Math.sqrt(16)+1", "5"},
    {10, "Math.exp(-Infinity)", "0"},
    {10, "Math.random()", "0"},
    {10, "Error", "Error"},
    {10, "Error << 5", "0"},
    {10, "NaN | 5", "5"},
    {10, "-Infinity | 0", "0"},
    {10, "~Infinity", "18446744073709551615"},
    {10, "Math.sqrt(-1) ^ 6", "6"},
    {10, "NaN + 1", "Error"},
    {10, "Infinity", "Error"},
    {10, "Infinity * 0", "Error"},
    {10, "Math.log(0)", "Error"},
    {8, "8+1", "Error"},
    {8, "8|1", "1"},

    // The size bound: far past it fails at once, at it still works.
    {10, "3 ** 99999999", "Error"},
    {10, "2 ** 65536", "Error"},
    {10, "2 ** 65535", "0"},
    {10, "(2 ** 65535) % 7", "1"},
    {10, "(1/2) ** 70000", "Error"},
    {10, "1e99999999", "Error"},
    {10, "1e-99999999", "Error"},
    {10, "0e99999999", "0"},
    {10, "2 ** 60000 * 2 ** 60000", "Error"},
    {10, "9 ** 99999999999999999999999", "Error"},
};

TEST(ProgExact, EqualsGivesTheExpectedEntry) {
    for (const Case& c : kCases)
        EXPECT_EQ(equals(c.entry, c.base), c.result) << c.entry << " in base " << c.base;
}

TEST(ProgExact, HugeLiteralsFail) {
    EXPECT_EQ(equals(std::string(19000, '9'), 10), "18446744073709551615");  // 63,118 bits: inside
    EXPECT_EQ(equals(std::string(20000, '9'), 10), "Error");
    EXPECT_EQ(equals(std::string(16385, 'F'), 16), "Error");
    EXPECT_EQ(equals("0." + std::string(30000, '0') + "1", 10), "Error");
}

TEST(ProgExact, FailuresSayWhy) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"5+", "not a valid expression"}, {"1/0", "division by zero"},
        {"NaN+1", "arithmetic on NaN"},   {"Infinity", "Infinity, not a finite"},
        {"3 ** 99999999", "65536 bits"},
    };
    for (const auto& c : cases) {
        const auto outcome = prog::evaluateExact(c.text);
        EXPECT_FALSE(outcome.value) << c.text;
        EXPECT_NE(outcome.error.find(c.reason), std::string::npos) << c.text << ": " << outcome.error;
    }
}

TEST(ProgNumbers, RationalsRoundToTheNearestDouble) {
    // IEEE division of two integers below 2^53 is correctly rounded: an independent reference.
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        const auto n = static_cast<std::int64_t>(random() >> 11) * (i % 2 ? -1 : 1);
        const auto d = static_cast<std::int64_t>((random() >> (11 + i % 50)) | 1);
        const mpq_class q(mpz_class(static_cast<long>(n)), mpz_class(static_cast<long>(d)));
        EXPECT_EQ(prog::nearestDoubleOfRational(q), static_cast<double>(n) / static_cast<double>(d)) << q;
    }
    EXPECT_EQ(prog::nearestDoubleOfRational(mpq_class(1, 10)), 0.1);
    EXPECT_EQ(prog::nearestDoubleOfRational(mpq_class(0)), 0.0);
    const mpz_class twoTo53 = mpz_class(1) << 53;
    EXPECT_EQ(prog::nearestDoubleOfRational(mpq_class(twoTo53 + 1)), 9007199254740992.0);  // tie: to even
    EXPECT_EQ(prog::nearestDoubleOfRational(mpq_class(twoTo53 + 3)), 9007199254740996.0);
}

// Random 64-bit operands through every operator, against unsigned/signed __int128 arithmetic.
unsigned seedFromEnvironment() {
    if (const char* text = std::getenv("VANTREL_SEED"))
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    return std::random_device{}();
}

std::string write(unsigned __int128 value, int base) {
    if (value == 0) return "0";
    std::string digits;
    for (; value != 0; value /= static_cast<unsigned>(base))
        digits.insert(digits.begin(),
                      "0123456789ABCDEF"[static_cast<std::size_t>(value % static_cast<unsigned>(base))]);
    return digits;
}

std::uint64_t power(std::uint64_t base, unsigned exponent) {
    std::uint64_t result = 1;  // wrapping multiplication is exact modulo 2^64
    while (exponent--) result *= base;
    return result;
}

// Random operands of the word through every operator, in every word size, both views and every base,
// against __int128 arithmetic on what the operands mean (in the signed view the word's two's-complement
// number, written with a sign in base 10 and as its bit pattern in the other bases).
TEST(ProgExact, AgreesWith128BitArithmeticInEveryWord) {
    using u64 = std::uint64_t;
    using i128 = __int128;
    using u128 = unsigned __int128;
    // The operands as the entry means them, and the word's format (for >>, ROL, ROR).
    struct Args {
        i128 a, b, c;
        prog::WordFormat format;
        bool patterns;  // the signed view's operands written as bit patterns (bases 2, 8 and 16)
        int bits() const { return prog::bitCount(format.size); }
    };
    const auto low = [](i128 v) { return static_cast<u64>(static_cast<u128>(v)); };
    const auto rotl = [](u64 v, u64 n, int bits) {
        const u64 mask = bits == 64 ? ~u64{0} : (u64{1} << bits) - 1;
        v &= mask;
        const auto k = static_cast<int>(n % static_cast<u64>(bits));
        return k == 0 ? v : ((v << k) | (v >> (bits - k))) & mask;
    };
    struct Operator {
        const char* name;
        bool bareOperands;  // NOR and the rotations take bare digit runs, never "(-5)"
        // a, b, c and c % 40 written in the base
        std::function<std::string(const std::string&, const std::string&, const std::string&,
                                  const std::string&)>
            entry;
        std::function<u64(const Args&)> expected;  // before the reduction to the word
    };
    const Operator operators[] = {
        {"+", false, [](auto& a, auto& b, auto&, auto&) { return a + "+" + b; },
         [&](const Args& x) { return low(x.a + x.b); }},
        {"-", false, [](auto& a, auto& b, auto&, auto&) { return a + "-" + b; },
         [&](const Args& x) { return low(x.a - x.b); }},
        {"*", false, [](auto& a, auto& b, auto&, auto&) { return a + "*" + b; },
         [&](const Args& x) { return low(x.a) * low(x.b); }},
        {"/", false, [](auto& a, auto& b, auto&, auto&) { return a + "/" + b; },
         [&](const Args& x) { return low(x.a / x.b); }},
        {"%", false, [](auto& a, auto& b, auto&, auto&) { return a + "%" + b; },
         [&](const Args& x) { return low(x.a % x.b); }},
        {"-a/b", false, [](auto& a, auto& b, auto&, auto&) { return "-" + a + "/" + b; },
         [&](const Args& x) {
             // A minus written right before a bit pattern negates within the word, as the display reads
             // it: the word's most negative number stays itself.
             const i128 minimum = -(i128{1} << (x.bits() - 1));
             return low((x.patterns && x.a == minimum ? x.a : -x.a) / x.b);
         }},
        {"a*b/c", false, [](auto& a, auto& b, auto& c, auto&) { return a + "*" + b + "/" + c; },
         [&](const Args& x) {
             // Unsigned 64-bit products need all 128 bits; signed ones fit the signed type.
             if (x.a >= 0 && x.b >= 0 && x.c > 0) return static_cast<u64>(static_cast<u128>(x.a) * static_cast<u128>(x.b) / static_cast<u128>(x.c));
             return low(x.a * x.b / x.c);
         }},
        {"(a+b)*c", false, [](auto& a, auto& b, auto& c, auto&) { return "(" + a + "+" + b + ")*" + c; },
         [&](const Args& x) { return low(x.a + x.b) * low(x.c); }},
        {"a/b*b", false, [](auto& a, auto& b, auto&, auto&) { return a + "/" + b + "*" + b; },
         [&](const Args& x) { return low(x.a); }},
        {"**", false, [](auto& a, auto&, auto&, auto& small) { return "(" + a + ")**" + small; },
         [&](const Args& x) { return power(low(x.a), static_cast<unsigned>(low(x.c) % 40)); }},
        {"&", false, [](auto& a, auto& b, auto&, auto&) { return a + "&" + b; },
         [&](const Args& x) { return low(x.a) & low(x.b); }},
        {"|", false, [](auto& a, auto& b, auto&, auto&) { return a + "|" + b; },
         [&](const Args& x) { return low(x.a) | low(x.b); }},
        {"^", false, [](auto& a, auto& b, auto&, auto&) { return a + "^" + b; },
         [&](const Args& x) { return low(x.a) ^ low(x.b); }},
        {"~", false, [](auto& a, auto&, auto&, auto&) { return "~" + a; },
         [&](const Args& x) { return ~low(x.a); }},
        {"NOR", true, [](auto& a, auto& b, auto&, auto&) { return a + " NOR " + b; },
         [&](const Args& x) { return ~(low(x.a) | low(x.b)); }},
        {"<<", false, [](auto& a, auto& b, auto&, auto&) { return a + "<<" + b; },
         [&](const Args& x) { return low(x.a) << (low(x.b) & 63); }},
        {">>", false, [](auto& a, auto& b, auto&, auto&) { return a + ">>" + b; },
         [&](const Args& x) {
             const u64 n = low(x.b) & 63;
             const int unused = 64 - x.bits();
             if (!x.format.isSigned) return (low(x.a) << unused >> unused) >> n;
             // The word's value as the signed view reads it, shifted with sign copies.
             const auto word = static_cast<i128>(static_cast<std::int64_t>(low(x.a) << unused) >> unused);
             return low(word >> n);
         }},
        {"ROL", true, [](auto& a, auto& b, auto&, auto&) { return a + " ROL " + b; },
         [&](const Args& x) { return rotl(low(x.a), low(x.b), x.bits()); }},
        {"ROR", true, [](auto& a, auto& b, auto&, auto&) { return a + " ROR " + b; },
         [&](const Args& x) {
             const auto bits = static_cast<u64>(x.bits());
             return rotl(low(x.a), bits - low(x.b) % bits, x.bits());
         }},
    };

    const unsigned seed = seedFromEnvironment();
    std::printf("ProgExact differential seed: %u (repeat with VANTREL_SEED=%u)\n", seed, seed);
    std::mt19937_64 random(seed);
    for (const prog::WordSize size : {prog::WordSize::Bits64, prog::WordSize::Bits32, prog::WordSize::Bits16,
                                      prog::WordSize::Bits8}) {
        for (const bool isSigned : {false, true}) {
            const prog::WordFormat format{size, isSigned};
            const int bits = prog::bitCount(size);
            // Values of the word: full width, and small ones, where carries and signs behave differently.
            const auto operand = [&] {
                const u64 v = random();
                return prog::reduceToWord((v & 3) == 0 ? v >> (v % 64) : v, size);
            };
            for (const Operator& op : operators) {
                for (int i = 0; i < 60; ++i) {
                    const u64 a = operand(), b = operand() | 1, c = operand() | 1;  // no zero divisors
                    constexpr int kBases[] = {10, 16, 8, 2};
                    const int base = kBases[i % 4];
                    // Base 10 of the signed view writes the word's negative values with a sign; the other
                    // bases write the bit pattern, which the signed view reads as that same number.
                    const bool signedText = isSigned && base == 10 && !op.bareOperands;
                    const auto meaning = [&](u64 v) -> i128 {
                        return isSigned ? prog::signedValue(v, size) : static_cast<i128>(v);
                    };
                    const auto text = [&](u64 v) {
                        return signedText ? "(" + prog::writeWord(v, 10, format) + ")" : write(v, base);
                    };
                    const Args args{meaning(a), meaning(b), meaning(c), format, isSigned && base != 10};
                    // NOR and the rotations take the entry's first number as the view shows it, a
                    // negative one with its sign ("-5 NOR 3").
                    const std::string first = op.bareOperands ? prog::writeWord(a, base, format) : text(a);
                    const std::string entry = op.entry(first, text(b), text(c), write(c % 40, base));
                    const std::string expected = prog::writeWord(op.expected(args), base, format);
                    const auto outcome = prog::calculateEntry(entry, base, format);
                    ASSERT_TRUE(outcome.value) << op.name << ": " << entry << ", " << outcome.error;
                    ASSERT_EQ(prog::writeWord(*outcome.value, base, format), expected)
                        << op.name << ": " << entry << " in base " << base << ", " << bits
                        << (isSigned ? " bits signed" : " bits unsigned") << ", seed " << seed;
                }
            }
        }
    }
}

}  // namespace
