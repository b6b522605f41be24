// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/expression/ExpressionEvaluator.h"
#include "engines/text/NumberForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using vantrel::EvaluationFailure;
using vantrel::ExpressionEvaluator;

namespace {

// NaN never equals itself, so expectValue checks it with isnan instead of EXPECT_EQ.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pairs a text with the exact double it must evaluate to; used by the Values table.
struct ValueCase {
    const char* text;
    double expected;
};

// Expects the same double, bit for bit in sign and NaN-ness.
void expectValue(const std::string& text, double expected) {
    // evaluate returns an optional, and an empty one means the text was rejected.
    const auto value = ExpressionEvaluator::evaluate(text);
    // ASSERT leaves only this helper, so *value is never read from an empty optional, and the
    // caller's loop goes on with the next case.
    ASSERT_TRUE(value.has_value()) << "failed: " << text;
    // Any NaN passes, whatever its sign or payload.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(*value)) << text;
    } else {
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is compared on its own; "-0"
        // must give -0.0 and "1/-0" must give -Infinity.
        EXPECT_EQ(*value, expected) << text;
        EXPECT_EQ(std::signbit(*value), std::signbit(expected)) << text;
    }
}

}  // namespace

// Results follow JavaScript number rules: "%" keeps the dividend's sign (-7%4 is -3), "**" groups
// from the right (2**3**2 is 2**9, 512), and bitwise operators work on 32-bit integers, so the
// shift count is taken mod 32: 1<<32 shifts by 0 and gives 1, and 5<<-1 shifts by 31, leaving only
// the low bit 1 in the sign position, -2147483648.
TEST(ExpressionEvaluator, Values) {
    // Bitwise operands are truncated first (~5.7 is ~5, -6), NaN becomes 0 (NaN|5 is 5), and "&"
    // binds tighter than "^", which binds tighter than "|".
    const ValueCase cases[] = {
        {"7*6", 42},
        {"(Math.PI)", 3.141592653589793},
        {"Math.E", 2.718281828459045},
        {"1+0.5", 1.5},
        {"0e5", 0},
        {".5", 0.5},
        {"5.", 5},
        {"1.e5", 1e5},
        {"5E3", 5000},
        {"1.5e-7", 1.5e-7},
        {"1e999", kInf},
        {"1e-999", 0},
        {"0.1+0.2", 0.30000000000000004},
        {"5- -3", 8},
        {"5+-3", 2},
        {"5-+3", 2},
        {"(-5) ** 2", 25},
        {"2 ** -2", 0.25},
        {"2 ** 3 ** 2", 512},
        {"2**3*2", 16},
        {"-2*3", -6},
        {"- - 5", 5},
        {"~ - 5", 4},
        {"-0", -0.0},
        {"1/-0", -kInf},
        {"1/0", kInf},
        {"-1/0", -kInf},
        {"0/0", kNaN},
        {"7%4", 3},
        {"-7%4", -3},
        {"7%-4", 3},
        {"7.5%2", 1.5},
        {"5%0", kNaN},
        {"Infinity%2", kNaN},
        {"-0%5", -0.0},
        {"5%Infinity", 5},
        {"1 ** Infinity", kNaN},
        {"(-1) ** Infinity", kNaN},
        {"NaN ** 0", 1},
        {"2 ** NaN", kNaN},
        {"(-8) ** (1/3)", kNaN},
        {"0 ** -1", kInf},
        {"(-0) ** -1", -kInf},
        {"Error", kNaN},
        {"Infinity", kInf},
        {"NaN", kNaN},
        {"Math.sqrt(-0)", -0.0},
        {"Math.sqrt(-1)", kNaN},
        {"Math.log(0)", -kInf},
        {"Math.log10(1000)", 3},
        {"Math.cbrt(-27)", -3},
        {"Math.cbrt(3.375)", 1.5},
        {"Math.cbrt(-1e-300)", -1e-100},
        {"Math.exp(-Infinity)", 0},
        {"Math.sin(Infinity)", kNaN},
        {"Math.sin (0)", 0},
        {"1+2*3-4/2", 5},
        {"12&10", 8},
        {"12|3", 15},
        {"12^10", 6},
        {"~(5 | 3)", -8},
        {"~5.7", -6},
        {"NaN|5", 5},
        {"1<<31", -2147483648.0},
        {"1<<32", 1},
        {"5<<-1", -2147483648.0},
        {"-1>>40", -1},
        {"-8>>1", -4},
        {"4294967296|0", 0},
        {"1e20|0", 1661992960},
        {"Error<<5", 0},
        {"1|2^3&4", 3},  // "&" before "^" before "|"
        {"1+1<<2", 8},   // shifts below addition
        {"6&3<<1", 6},
        {" \t7\u00A0*\u20036\u2028", 42},  // Unicode spaces and line breaks between tokens
    };
    // Each case is checked on its own, so one failure does not hide the rest.
    for (const auto& c : cases) expectValue(c.text, c.expected);
}

// Every text must be rejected by evaluateExplained, evaluate and the compiled form, and all three
// must report the same reason.
TEST(ExpressionEvaluator, FailuresAndTheirReasons) {
    using F = EvaluationFailure;
    // string_view lets a case hold an embedded NUL byte, as in "5\0", which a C string would cut
    // short.
    struct Case {
        std::string_view text;
        EvaluationFailure reason;
    };
    // A prefix sign directly before "**" is rejected as in JavaScript ("-5 ** 2" is
    // PowerAfterPrefix, while "(-5) ** 2" is 25). Two signs written together fail as DoubledSign,
    // and bytes that are not valid UTF-8 fail as StrayCharacter.
    const Case cases[] = {
        {"", F::MissingOperand},
        {"   ", F::MissingOperand},
        {"\u3000", F::MissingOperand},
        {"0Math.PI", F::TextLeftOver},
        {"2(3)", F::TextLeftOver},
        {"(2)(3)", F::TextLeftOver},
        {"1.5.5", F::TextLeftOver},
        {"5E", F::TextLeftOver},
        {"5 0", F::TextLeftOver},
        {"Math.PI(2)", F::TextLeftOver},
        {"1+05", F::LeadingZero},
        {"05", F::LeadingZero},
        {"00", F::LeadingZero},
        {"08", F::LeadingZero},
        {"00.5", F::LeadingZero},
        {"05e3", F::LeadingZero},
        {"5--3", F::DoubledSign},
        {"--5", F::DoubledSign},
        {"5++3", F::DoubledSign},
        {"-(--3)", F::DoubledSign},
        {"-5 ** 2", F::PowerAfterPrefix},
        {"+5 ** 2", F::PowerAfterPrefix},
        {"~5 ** 2", F::PowerAfterPrefix},
        {"-(5) ** 2", F::PowerAfterPrefix},
        {"2 ** -2 ** 2", F::PowerAfterPrefix},
        {"-1 ** Infinity", F::PowerAfterPrefix},
        {"5+", F::MissingOperand},
        {"*5", F::MissingOperand},
        {"5//2", F::MissingOperand},
        {"5*/2", F::MissingOperand},
        {"5&&3", F::MissingOperand},
        {"5||3", F::MissingOperand},
        {"()", F::MissingOperand},
        {"5***2", F::MissingOperand},
        {"5>3", F::StrayCharacter},
        {"5<3", F::StrayCharacter},
        {"5>>>1", F::StrayCharacter},
        {"5<<<1", F::StrayCharacter},
        {"math.pi", F::UnknownName},
        {"pi", F::UnknownName},
        {"e", F::UnknownName},
        {"E", F::UnknownName},
        {"x", F::UnknownName},
        {"y", F::UnknownName},
        {"ROL", F::UnknownName},
        {"5 ROL 3", F::TextLeftOver},
        {"3 NOR 4", F::TextLeftOver},
        {"FF", F::UnknownName},
        {"Math.P", F::UnknownName},
        {"Math", F::UnknownName},
        {"Math.random", F::MissingParenthesis},
        {"Math.random(", F::MissingParenthesis},
        {"Math.random(1)", F::MissingParenthesis},
        {"Math.sin", F::MissingParenthesis},
        {"Math.sin()", F::MissingOperand},
        {"Math.sin(1", F::MissingParenthesis},
        {"(1", F::MissingParenthesis},
        {"1)", F::TextLeftOver},
        {"((1)", F::MissingParenthesis},
        {"1,5", F::StrayCharacter},
        {"5;", F::StrayCharacter},
        {"=", F::StrayCharacter},
        {"?", F::StrayCharacter},
        {":", F::StrayCharacter},
        {"[1]", F::StrayCharacter},
        {"'1'", F::StrayCharacter},
        {"_", F::StrayCharacter},
        {"$", F::StrayCharacter},
        {"\u03C0", F::StrayCharacter},
        {"3\u00D72", F::StrayCharacter},
        {"8\u00F72", F::StrayCharacter},
        {"\xff", F::StrayCharacter},
        {"1+\xc2", F::StrayCharacter},
        {"\xe2\x80", F::StrayCharacter},
        {std::string_view("5\0", 2), F::StrayCharacter},
    };
    for (const auto& c : cases) {
        // outcome carries an optional value and an optional failure reason.
        const auto outcome = ExpressionEvaluator::evaluateExplained(c.text);
        EXPECT_FALSE(outcome.value) << c.text;
        ASSERT_TRUE(outcome.failure) << c.text;
        // The reason's description is printed to make a wrong reason easier to read.
        EXPECT_EQ(*outcome.failure, c.reason) << c.text << ": " << vantrel::describeFailure(*outcome.failure);
        // The plain evaluate must reject the text as well.
        EXPECT_FALSE(ExpressionEvaluator::evaluate(c.text)) << c.text;
        // The graph's compiled form reads the same language (no case holds the letter q).
        EXPECT_EQ(ExpressionEvaluator::compile(c.text, 'q').failure(), c.reason) << c.text;
    }
}

// Beyond JavaScript: inverse functions, degrees, factorial and the root operator "ʸ√".
TEST(ExpressionEvaluator, ScientificKeysLanguage) {
    // Two code points, U+02B8 and U+221A, form one operator; either one alone is not it, as the
    // last two failure texts show.
    const std::string root = "\u02B8\u221A";
    // The texts are std::string because the root cases are built by concatenation at run time.
    const std::pair<std::string, double> cases[] = {
        {"Math.asin(1)", 1.5707963267948966},
        {"Math.acos(-1)", 3.141592653589793},
        {"Math.atan(Infinity)", 1.5707963267948966},
        {"Math.asin(2)", kNaN},
        {"Math.asinh(0)", 0},
        {"Math.acosh(1)", 0},
        {"Math.atanh(1)", kInf},
        {"Math.acosh(0)", kNaN},
        // degrees, exact at the angles people check
        {"sind(30)", 0.5},
        {"cosd(60)", 0.5},
        {"tand(45)", 1},
        {"sind(180)", 0},
        {"cosd(90)", 0},
        {"sind(-30)", -0.5},
        {"sind(390)", 0.5},
        {"cosd(-120)", -0.5},
        {"tand(135)", -1},
        {"tand(90)", kInf},
        {"sind(1e22)-sind(280)", 0},  // 1e22 is 280 degrees past a whole number of turns
        {"sind(-0)", -0.0},
        {"sind(Infinity)", kNaN},
        {"asind(0.5)", 30},
        {"asind(-1)", -90},
        {"acosd(0.5)", 60},
        {"acosd(-1)", 180},
        {"acosd(0)", 90},
        {"atand(1)", 45},
        {"atand(-Infinity)", -90},
        {"atand(tand(30))", 30},
        {"asind(sind(60))", 60},
        {"asind(2)", kNaN},
        // factorial: exact products, Γ(x + 1) between them
        {"0!", 1},
        {"5!", 120},
        {"-0!", -1.0},  // the prefix applies after the factorial
        {"3!**2", 36},
        {"2**3!", 64},
        {"(2+3)!", 120},
        {"22!", 1.1240007277776077e21},
        {"25!", 1.5511210043330986e25},
        {"170!", 7.257415615307999e306},
        {"171!", kInf},
        {"Infinity!", kInf},
        {"(-1)!", kNaN},
        {"(-Infinity)!", kNaN},
        {"0.5!", std::tgamma(1.5)},
        {"(-0.5)!", std::tgamma(0.5)},
        {"NaN!", kNaN},
        // the root operator binds like "**", grouping from the right, and takes a signed left side
        {("27" + root + "3"), 3},
        {("-27" + root + "3"), -3},
        {("16" + root + "4"), 2},
        {("64" + root + "3"), 4},
        {("2 " + root + " 2"), 1.4142135623730951},
        {("1e300" + root + "100"), 1000},
        {("8" + root + "-3"), 0.5},
        {("-8" + root + "-3"), -0.5},
        {("-16" + root + "4"), kNaN},
        {("16" + root + "0"), kNaN},
        {("0" + root + "3"), 0},
        {("-0" + root + "3"), -0.0},
        {("0" + root + "-2"), kInf},
        {("NaN" + root + "2"), kNaN},
        {("2*27" + root + "3+1"), 7},
        {("2**27" + root + "3"), 8},
        {("512" + root + "3**2"), 2},  // 512 ʸ√ (3 ** 2)
        {("2 ** -8" + root + "3"), 0.25},
        {("4" + root + "0.5"), 16},
        {("3!" + root + "1"), 6},
    };
    for (const auto& [text, expected] : cases) expectValue(text, expected);

    // These texts only have to fail; their reasons are not checked.
    const std::string failures[] = {
        "5!!",
        "5! !",
        "!5",
        "5!=3",
        "!",
        "x!",
        "Math.asin",
        "asin(1)",
        "sind",
        "SIND(30)",
        "Math.sind(30)",
        root,
        "2" + root,
        root + "2",
        "-2 ** 2" + root + "2",
        "2" + root + root + "2",
        // a root operator cut short by deletion
        "27\u02B83",
        "27\u221A3",
    };
    for (const auto& text : failures) EXPECT_FALSE(ExpressionEvaluator::evaluate(text)) << text;
}

// kMaxDepth parentheses are accepted and one more fails with NestingTooDeep.
TEST(ExpressionEvaluator, NestingIsBoundedAndLongTextsFailPromptly) {
    const int limit = ExpressionEvaluator::kMaxDepth;
    // For example, nested(3) is "(((1)))".
    const auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
    EXPECT_EQ(ExpressionEvaluator::evaluate(nested(limit)), 1);
    EXPECT_EQ(ExpressionEvaluator::evaluateExplained(nested(limit + 1)).failure,
              EvaluationFailure::NestingTooDeep);

    // A million unclosed parentheses, or a million minus signs before a number, must come back as
    // failures.
    EXPECT_FALSE(ExpressionEvaluator::evaluate(std::string(1'000'000, '(')));
    EXPECT_FALSE(ExpressionEvaluator::evaluate(std::string(1'000'000, '-') + "1"));
    // Prefix operators count toward the same depth limit as parentheses, so a run of 1000 tildes
    // is reported as NestingTooDeep.
    EXPECT_EQ(ExpressionEvaluator::evaluateExplained(std::string(1'000, '~') + "1").failure,
              EvaluationFailure::NestingTooDeep);

    std::string prefixes;
    // Spacing the minus signs avoids the DoubledSign failure that "--" would give, so this text
    // can only fail on depth.
    for (int i = 0; i < 500'000; ++i) prefixes += "- ";
    EXPECT_FALSE(ExpressionEvaluator::evaluate(prefixes + "1"));

    // Long flat texts are fine: chains are loops, not recursion.
    std::string sum = "1";
    // The chain evaluates to 200001, one plus 200000 further ones.
    for (int i = 0; i < 200'000; ++i) sum += "+1";
    EXPECT_EQ(ExpressionEvaluator::evaluate(sum), 200'001);
    // "**" groups from the right, yet a chain of 200000 powers must still evaluate; every power of
    // 1 is 1.
    std::string powers = "1";
    for (int i = 0; i < 200'000; ++i) powers += "**1";
    EXPECT_EQ(ExpressionEvaluator::evaluate(powers), 1);
}

// Each Math.random() call must give a fresh value in [0, 1).
TEST(ExpressionEvaluator, RandomIsFreshAndInRangeAtEveryOccurrence) {
    double previous = -1;
    int repeats = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto r = ExpressionEvaluator::evaluate("Math.random()");
        ASSERT_TRUE(r);
        EXPECT_GE(*r, 0.0);
        EXPECT_LT(*r, 1.0);
        // The comparison adds 1 when a value repeats the previous one.
        repeats += *r == previous;
        previous = *r;
    }
    EXPECT_EQ(repeats, 0);
    // Two occurrences in one text draw separately, so their difference must be nonzero.
    const auto difference = ExpressionEvaluator::evaluate("Math.random()-Math.random()");
    ASSERT_TRUE(difference);
    EXPECT_NE(*difference, 0.0);
}

namespace {

// What the graph did before it compiled formulas: write the value into the text at every variable letter.
std::string substituted(std::string_view formula, double value) {
    // Each 'x' or 'X' becomes the value's formatNumber text in parentheses; other bytes are copied
    // unchanged.
    std::string text;
    for (char c : formula) {
        // Letters inside names are replaced too: at 2, "Math.Exp(x)" becomes "Math.E(2)p((2))".
        if (c == 'x' || c == 'X')
            text += "(" + vantrel::formatNumber(value) + ")";
        else
            text += c;
    }
    // The parentheses decide outcomes: at 2, "-x**2" becomes "-(2)**2", a PowerAfterPrefix
    // failure, and "2x" becomes "2(2)", left-over text, so the compiled form must fail there as
    // well.
    return text;
}

}  // namespace

// compile(formula, 'x') must match evaluating the substituted text for every formula and value:
// the same success or failure, the same number, NaN as NaN, and the same sign of zero.
TEST(CompiledExpression, AgreesWithWritingTheValueIntoTheText) {
    const std::string limit = std::to_string(ExpressionEvaluator::kMaxDepth);
    // deep has kMaxDepth - 1 parentheses around x, and substitution adds one more level, reaching
    // exactly kMaxDepth. "(" + deep + ")" therefore goes one level past the limit, so the compiled
    // variable must count as a nesting level.
    const std::string deep = std::string(ExpressionEvaluator::kMaxDepth - 1, '(') + "x" +
                             std::string(ExpressionEvaluator::kMaxDepth - 1, ')');
    // The formulas glue x to digits, names, exponents and operators, and include empty, incomplete
    // and over-deep texts.
    const std::vector<std::string> formulas = {
        "Math.sin(x)*x",
        "x**2",
        "-x**2",
        "x**-x",
        "2*x",
        "2x",
        "xx",
        "x.5",
        "x5",
        "Math.Exp(x)",
        "Math.x",
        "Math.E(x)p",
        "Math.Ex",
        "Math.sinx",
        "Math.tanX+ 0/0",
        "Math.randomx",
        "Math.PIx",
        "NaNx",
        "Xx|x",
        "x!",
        "-x!",
        "x\u02B8\u221A3",
        "-x\u02B8\u221Ax",
        "2**x\u02B8\u221A3",
        "Math.asinx",
        "sindx",
        "~x",
        "x<<x",
        "-x",
        "- -x",
        "x--x",
        "x- -x",
        "1e-x",
        "x e5",
        "(x)",
        "Math.random()*0+x",
        "x%3",
        "1/x",
        "Math.sqrt(x)",
        "Infinityx",
        "x\u00A0+\u2003x",
        "",
        "x+",
        deep,
        "(" + deep + ")",
        "-(" + deep + ")",
    };
    // Signed zeros, a subnormal, the largest double, both infinities and NaN are all used as
    // values.
    const double values[] = {0,      -0.0,
                             1,      -1,
                             2.5,    -9.933333333333334,
                             1e21,   -1e-7,
                             5e-324, std::numeric_limits<double>::max(),
                             kInf,   -kInf,
                             kNaN};
    for (const auto& formula : formulas) {
        const auto program = ExpressionEvaluator::compile(formula, 'x');
        for (double value : values) {
            const auto expected = ExpressionEvaluator::evaluate(substituted(formula, value));
            const auto actual = program.evaluate(value);
            // ASSERT ends the test on the first mismatch, so *actual is never read from an empty
            // optional.
            ASSERT_EQ(actual.has_value(), expected.has_value()) << formula << " at " << value;
            // When both fail, there is no value left to compare.
            if (!expected) continue;
            if (std::isnan(*expected)) {
                EXPECT_TRUE(std::isnan(*actual)) << formula << " at " << value;
            } else {
                EXPECT_EQ(*actual, *expected) << formula << " at " << value;
                EXPECT_EQ(std::signbit(*actual), std::signbit(*expected)) << formula << " at " << value;
            }
        }
    }
}
