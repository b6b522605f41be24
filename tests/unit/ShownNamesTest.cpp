// SPDX-License-Identifier: GPL-3.0-or-later
// The names a person reads for what the entry and the history keep, and what Backspace deletes as one.
#include "engines/text/ShownNames.h"

#include <gtest/gtest.h>

#include <string>

#include "engines/text/HistoryTexts.h"

using namespace vantrel;

TEST(ShownNames, MachineNamesAreShownAsTheKeysShowThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"Math.sin(1)", "sin(1)"},
        {"Math.PI", "\u03C0"},
        {"2*Math.E/Math.PI", "2\u00D7e\u00F7\u03C0"},
        {"Math.random()", "rand"},
        {"2**3", "2^3"},
        {"(-3)**2", "(-3)^2"},
        {"1/9", "1\u00F79"},
        {"Math.asin(0.5)", "sin\u207B\u00B9(0.5)"},
        {"Math.atanh(0.5)", "tanh\u207B\u00B9(0.5)"},
        {"Math.sinh(1)", "sinh(1)"},
        // Where degrees were in force: the angle carries the sign, taken or given.
        {"sind(30)", "sin(30\u00B0)"},
        {"cosd(-60)", "cos(-60\u00B0)"},
        {"tand(1e-7)", "tan((1e-7)\u00B0)"},
        {"sind(2+1)*2", "sin((2+1)\u00B0)\u00D72"},
        {"asind(0.5)", "sin\u207B\u00B9(0.5)\u00B0"},
        {"acosd(asind(1)/90)", "cos\u207B\u00B9(sin\u207B\u00B9(1)\u00B0\u00F790)\u00B0"},
        // Root and power signs take a plain number without parentheses.
        {"Math.sqrt(9)", "\u221A9"},
        {"Math.sqrt(-4)", "\u221A(-4)"},
        {"Math.sqrt(Math.PI)", "\u221A(\u03C0)"},
        {"Math.cbrt(27)", "\u00B3\u221A27"},
        {"Math.exp(2)", "e^2"},
        {"Math.exp(-2)", "e^(-2)"},
        {"Math.log(5)+Math.log10(5)", "ln(5)+log\u2081\u2080(5)"},
        {"5!", "5!"},
        {"27\u02B8\u221A3", "27\u02B8\u221A3"},
        // Calls still being typed have no closing parenthesis to carry a sign.
        {"Math.sqrt(9", "\u221A(9"},
        {"sind(30", "sin(30"},
        // Everything else stands as it is.
        {"Math.P", "Math.P"},
        {"Error", "Error"},
        {"5E3%", "5E3%"},
        {"<b>&amp;", "<b>&amp;"},
    };
    for (const auto& [machine, shown] : cases) EXPECT_EQ(shownForm(machine), shown) << machine;
}

TEST(ShownNames, HistoryShowsEachFormInItsOwnSigns) {
    EXPECT_EQ(historyShownText("Math.PI**2/4 = 2.4674011"), "\u03C0^2\u00F74 = 2.4674011");
    EXPECT_EQ(historyShownText("asind(0.5) = 30"), "sin\u207B\u00B9(0.5)\u00B0 = 30");
    // A unit's code is a name: its "/" is no division.
    EXPECT_EQ(historyShownText("5 M/S = 18 KM/H"), "5 M/S = 18 KM/H");
    EXPECT_EQ(historyShownText("-3.5 KM/H = -0.9722 M/S"), "-3.5 KM/H = -0.9722 M/S");
    EXPECT_EQ(historyShownText("1e+21 M\u00B2 = 1.0764e+22 FT\u00B2"), "1e+21 M\u00B2 = 1.0764e+22 FT\u00B2");
    EXPECT_EQ(historyShownText("P: y = x<b>&amp;\nX: -10 to 10"), "P: y = x<b>&amp;\nX: -10 to 10");
    EXPECT_EQ(historyShownText("P: y = x/2\nX: -10 to 10\nY: -10 to 10"), "P: y = x\u00F72\nX: -10 to 10\nY: -10 to 10");
    // In Programming mode "^" is exclusive or: "**" keeps its own signs.
    EXPECT_EQ(historyShownText("2**3 = 0\nBase 10, 64-bit, unsigned"), "2\u00D7\u00D73 = 0\nBase 10, 64-bit, unsigned");
}

TEST(ShownNames, ANameEndsAsOneSign) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"2Math.PI", 7},  {"Math.asin(", 10},       {"1+sind(", 5}, {"2**", 2},  {"Math.random()", 13},
        {"27\u02B8\u221A", 5}, {"Math.E", 6},        {"12", 0},      {"Math.sin(1)", 0},
        {"2*", 0},        {"", 0},
    };
    for (const auto& [text, length] : cases) EXPECT_EQ(lastNameLength(text), length) << text;
}
