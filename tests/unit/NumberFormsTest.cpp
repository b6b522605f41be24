// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/text/NumberForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrel;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The smallest subnormal double, which the formatters print as "5e-324".
constexpr double kMin = std::numeric_limits<double>::denorm_min();
constexpr double kMax = std::numeric_limits<double>::max();

// The value, the digit count passed to the formatter under test, and the exact text expected back.
struct FormCase {
    double x;
    int digits;
    const char* expected;
};
}  // namespace

TEST(NumberForms, FormatNumber) {
    // Plain notation is used below 1e21 and down to 0.000001; outside that range the shortest
    // exponent form is used ("1e+21", "1e-7"). Negative zero prints as "0", and the 2^53+1 literal
    // is already rounded to 2^53 when it is compiled.
    const std::pair<double, const char*> cases[] = {
        {42, "42"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {1e20, "100000000000000000000"},
        {1.2345678901234568e20, "123456789012345680000"},
        {1e21, "1e+21"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {-0.0, "0"},
        {kMin, "5e-324"},
        {kMax, "1.7976931348623157e+308"},
        {-kMax, "-1.7976931348623157e+308"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {-1.5, "-1.5"},
        {123e-20, "1.23e-18"},
        {9007199254740993.0, "9007199254740992"},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(formatNumber(x), expected) << expected;
}

TEST(NumberForms, FormatPrecision) {
    // The digit count is in significant digits: 100 at 10 digits gives "100.0000000". 9999999999.5
    // rounds up to 11 integer digits and so turns into exponent form, and 0.000000125 is small
    // enough to take exponent form as well.
    const FormCase cases[] = {
        {0.1 + 0.2, 10, "0.3000000000"},
        {2.0 / 3, 10, "0.6666666667"},
        {3.141592653589793, 10, "3.141592654"},
        {100, 10, "100.0000000"},
        {0.000001234, 10, "0.000001234000000"},
        {1234567890.25, 10, "1234567890"},
        {-1234567890.5, 10, "-1234567891"},
        {9999999999.5, 10, "1.000000000e+10"},
        {12345678901.5, 10, "1.234567890e+10"},
        {1.2345678901e-10, 10, "1.234567890e-10"},
        {1e12, 10, "1.000000000e+12"},
        {0, 1, "0"},
        {-0.0, 3, "0.00"},
        {kNaN, 10, "NaN"},
        {-kInf, 10, "-Infinity"},
        {1.25, 2, "1.3"},
        {0.00000125, 2, "0.0000013"},
        {0.000000125, 2, "1.2e-7"},  // stored just below the half
        {5e-324, 1, "5e-324"},
        {123, 1, "1e+2"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatPrecision(c.x, c.digits), c.expected) << c.expected;
}

TEST(NumberForms, FormatExponential) {
    // The digit count is the number of places after the point: 12345675000000 rounds up to
    // "1.234568e+13", and 9.5 with no places gives "1e+1".
    const FormCase cases[] = {
        {1234567890123, 6, "1.234568e+12"},
        {12345675000000, 6, "1.234568e+13"},
        {-123456789012, 6, "-1.234568e+11"},
        {0, 6, "0.000000e+0"},
        {-0.0, 0, "0e+0"},
        {0.00001234567, 4, "1.2346e-5"},
        {9.5, 0, "1e+1"},
        {kNaN, 4, "NaN"},
        {kInf, 4, "Infinity"},
        {kMax, 2, "1.80e+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatExponential(c.x, c.digits), c.expected) << c.expected;
}

TEST(NumberForms, FormatFixed) {
    // The digit count is decimal places, and rounding follows the stored binary value, so 1.005
    // gives "1.00". Values of 1e21 or more fall back to exponent form, and a small negative keeps
    // its sign ("-0.0000") while -0.0 gives "0.00".
    const FormCase cases[] = {
        {1.25, 1, "1.3"},
        {1.005, 2, "1.00"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 4, "0.5000"},
        {0.5, 0, "1"},
        {0.4, 0, "0"},
        {1.2345678901234568e20, 4, "123456789012345683968.0000"},
        {1e21, 2, "1e+21"},
        {-0.00001, 4, "-0.0000"},
        {-0.0, 2, "0.00"},
        {0.001, 2, "0.00"},
        {0.005, 2, "0.01"},     // 0.005 is stored just above the half
        {99.995, 2, "100.00"},  // stored just above the half: the carry adds a digit
        {9.995, 2, "9.99"},
        {kNaN, 2, "NaN"},
        {kInf, 2, "Infinity"},
        {-kInf, 2, "-Infinity"},
        {5e-324, 100,
         "0."
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFixed(c.x, c.digits), c.expected) << c.x << " " << c.digits;
}

TEST(NumberForms, ParseLeadingNumber) {
    // Leading whitespace is skipped, then the longest valid numeric prefix is read and the rest
    // ignored: "1e+" reads 1, and "0x10" reads only the 0. Too large becomes infinity and too
    // small becomes zero.
    const std::pair<const char*, double> cases[] = {
        {"  12.5abc", 12.5},
        {".5", 0.5},
        {"5.", 5},
        {"-.5e3x", -500},
        {"1e", 1},
        {"1e+", 1},
        {"1.5.5", 1.5},
        {"Infinityx", kInf},
        {"-Infinity", -kInf},
        {"007", 7},
        {"0x10", 0},
        {"1_000", 1},
        {"\t\v\f\u00A0\uFEFF\u2003\n\r\u2028\u2029\u30003", 3},
        {"1e999", kInf},
        {"-1e999", -kInf},
        {"1e-999", 0},
        {"2.4703282292062328e-324", 5e-324},
        {"+.5", 0.5},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseLeadingNumber(text), expected) << text;

    // With no number to read the result is NaN: "infinity" and "NaN" are not read, a bare sign,
    // point or exponent is not a number, and a character outside the skipped whitespace stops the
    // read before the digit.
    for (const char* text : {"infinity", "", "-", ".", ".e5", "e5", "+-1",
                             "\u0085"
                             "1",
                             "NaN"})
        EXPECT_TRUE(std::isnan(parseLeadingNumber(text))) << text;
    // A zero result keeps its minus sign, both as written and after underflow; signbit is used
    // because EXPECT_EQ against 0 could not tell the two zeros apart.
    EXPECT_TRUE(std::signbit(parseLeadingNumber("-0")));
    EXPECT_TRUE(std::signbit(parseLeadingNumber("-1e-999")));
}

TEST(NumberForms, TrimFractionZeros) {
    // Trailing zeros after the point are dropped, and so is a point left bare ("100.0000000" gives
    // "100"); integers and exponent forms such as "1.000000000e+12" come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"0.3000000000", "0.3"},
        {"100.0000000", "100"},
        {"0.000001234000000", "0.000001234"},
        {"0.6666666667", "0.6666666667"},
        {"1234567890", "1234567890"},
        {"1000", "1000"},
        {"1.234567890e+10", "1.234567890e+10"},
        {"1.000000000e+12", "1.000000000e+12"},
        {"-2.50", "-2.5"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(trimFractionZeros(text), expected) << text;
}
