// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/GraphRewriter.h"

#include <gtest/gtest.h>

#include "tests/TestNames.h"

#include <string_view>

using vantrel::GraphRewriter;

namespace {

// One row of the table: the formula as typed and the exact text that rewrite must return for it,
// compared as whole strings.
struct RewriteCase {
    std::string_view typed;
    std::string_view rewritten;
};

// Parameterized fixture with no state of its own; each INSTANTIATE below feeds it a list of cases,
// named by NAME_CASES_BY from the typed text.
class GraphRewriterTest : public testing::TestWithParam<RewriteCase> {};

TEST_P(GraphRewriterTest, RewritesAsTheUserSeesIt) {
    // The typed text is streamed on failure, so a failing case shows its input next to the
    // expected and actual rewrites.
    EXPECT_EQ(GraphRewriter::rewrite(GetParam().typed), GetParam().rewritten) << GetParam().typed;
}

// A product sign goes in only where a digit is directly followed by x or y in either case, and
// that letter comes out lower case: "7Y+1" gives "7*y+1". A letter with no digit before it keeps
// its case ("X" stays "X"), and a parenthesis, blank or letter in between stops the match.
INSTANTIATE_TEST_SUITE_P(ProductSignBeforeTheVariable, GraphRewriterTest,
                         testing::Values(RewriteCase{"2x", "2*x"}, RewriteCase{"2X", "2*x"},
                                         RewriteCase{"10x", "10*x"}, RewriteCase{"3.5x", "3.5*x"},
                                         RewriteCase{"2y", "2*y"}, RewriteCase{"7Y+1", "7*y+1"},
                                         RewriteCase{"2x3x", "2*x3*x"}, RewriteCase{"2xy", "2*xy"},
                                         // only a digit directly before the letter
                                         RewriteCase{"2(x)", "2(x)"}, RewriteCase{"x2", "x2"},
                                         RewriteCase{"xx", "xx"}, RewriteCase{"2 x", "2 x"},
                                         RewriteCase{"X", "X"}),
                         NAME_CASES_BY(c.typed));

// Each "^" becomes "**" on its own, so "^^" gives four stars. Function names match in any case but
// only together with their "(", so "sinh(x)" is left alone. "e" and "pi" are replaced wherever
// they stand, even back to back: "pie" gives "Math.PIMath.E".
INSTANTIATE_TEST_SUITE_P(
    PowersAndNames, GraphRewriterTest,
    testing::Values(RewriteCase{"x^2", "x**2"}, RewriteCase{"2x^2", "2*x**2"}, RewriteCase{"^^", "****"},
                    RewriteCase{"-x^2", "-x**2"}, RewriteCase{"sin(x)", "Math.sin(x)"},
                    RewriteCase{"SIN(x)+Cos(x)", "Math.sin(x)+Math.cos(x)"},
                    RewriteCase{"tAn(x)", "Math.tan(x)"}, RewriteCase{"log(100)", "Math.log10(100)"},
                    RewriteCase{"LN(x)", "Math.log(x)"}, RewriteCase{"pi*x", "Math.PI*x"},
                    RewriteCase{"Pi", "Math.PI"}, RewriteCase{"pipi", "Math.PIMath.PI"},
                    RewriteCase{"e^x", "Math.E**x"}, RewriteCase{"E^X", "Math.E**X"},
                    RewriteCase{"ee", "Math.EMath.E"}, RewriteCase{"sin(e)", "Math.sin(Math.E)"},
                    RewriteCase{"pie", "Math.PIMath.E"},
                    // the inverses are read whole, longest name first
                    RewriteCase{"asin(x)", "Math.asin(x)"}, RewriteCase{"ACOS(x)", "Math.acos(x)"},
                    RewriteCase{"atan(x)+tan(x)", "Math.atan(x)+Math.tan(x)"},
                    RewriteCase{"asinh(x)*acosh(x)/atanh(x)", "Math.asinh(x)*Math.acosh(x)/Math.atanh(x)"},
                    RewriteCase{"aasin(x)", "aMath.asin(x)"}, RewriteCase{"sinh(x)", "sinh(x)"},
                    // a name is matched only with its parenthesis
                    RewriteCase{"sin x", "sin x"}, RewriteCase{"log10(x)", "log10(x)"},
                    // the blanks around the formula stay
                    RewriteCase{" sin(x) ", " Math.sin(x) "}, RewriteCase{"", ""}),
    NAME_CASES_BY(c.typed));

// Replacement ignores word boundaries. The "e" in "2e3", "exp" and "sec" is rewritten, and so are
// names inside an existing "Math." call, which then carries "Math." twice. Bytes such as "²" are
// not digits, so "²x" gets no "*".
INSTANTIATE_TEST_SUITE_P(
    InsideLongerWords, GraphRewriterTest,
    testing::Values(RewriteCase{"2e3", "2Math.E3"}, RewriteCase{"exp(x)", "Math.Exp(x)"},
                    RewriteCase{"sec(x)", "sMath.Ec(x)"}, RewriteCase{"Math.sin(x)", "Math.Math.sin(x)"},
                    RewriteCase{"Math.PI", "Math.Math.PI"}, RewriteCase{"Math.E", "Math.Math.E"},
                    // names that no step touches pass through
                    RewriteCase{"Math.sqrt(x)", "Math.sqrt(x)"}, RewriteCase{"Math.cbrt(x)", "Math.cbrt(x)"},
                    RewriteCase{"Math.sinh(x)", "Math.sinh(x)"}, RewriteCase{"Math.cosh(x)", "Math.cosh(x)"},
                    RewriteCase{"Math.tanh(x)", "Math.tanh(x)"},
                    RewriteCase{"Math.log10(x)", "Math.log10(x)"},
                    RewriteCase{"Math.random()", "Math.random()"},
                    // bytes outside ASCII are neither letters nor digits here
                    RewriteCase{"\u00E9^2\u00B2x", "\u00E9**2\u00B2x"}),
    NAME_CASES_BY(c.typed));

}  // namespace
