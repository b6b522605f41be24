// SPDX-License-Identifier: GPL-3.0-or-later
// The entry's text rules and the history entry texts: how the engines write them and how the restore
// reads them back.
#include <gtest/gtest.h>

#include "engines/text/EntryText.h"
#include "engines/text/HistoryTexts.h"

using namespace vantrel;

TEST(EntryText, PreparedEntryReadsSignsAndPercent) {
    struct Case {
        const char* entry;
        const char* prepared;
    };
    const Case cases[] = {
        {"7\u00D76", "7*6"},  {"8\u00F72", "8/2"},
        {"50%", "50/100"},    {"200\u00D710%", "200*10/100"},
        {"5%3", "5/1003"},                                  // textual: the percent sign, not the remainder
        {"2**3/4", "2**3/4"}, {"\u00C3\u00D7", "\u00C3*"},  // a sign right after another two-byte character
        {"\u00D7", "*"},      {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(prepareEntry(c.entry), c.prepared) << c.entry;
    EXPECT_EQ(operatorSignsToAscii("9\u00F73%"), "9/3%");
}

TEST(EntryText, DisplayRewritesConstantsAndSigns) {
    EXPECT_EQ(displayText("Math.PI**2/Math.E"), "\u03C0^2\u00F7e");
    EXPECT_EQ(displayText("Math.random()%5E3"), "rand%5E3");
    EXPECT_EQ(displayText("Error"), "Error");
    EXPECT_EQ(displayText("<b>&amp;"), "<b>&amp;");
    EXPECT_EQ(drawnOperatorSigns("2**3/4"), "2\u00D7\u00D73\u00F74");  // Programming mode's own signs
}

// Every form the engines write reads back into the parts it was written from.
TEST(HistoryTexts, WrittenEntriesReadBack) {
    struct ArithmeticCase {
        const char* entry;
        const char* result;
        bool namesUnit;
    };
    const ArithmeticCase arithmetic[] = {
        {"7*6", "42", false},
        {"Math.PI**2", "9.869604401", true},  // reads as naming a unit: two capitals in a row
        {"1e+21*10", "1e+22", false},
        {"Error", "Error", false},
    };
    for (const auto& c : arithmetic) {
        const auto plan = planRestore(arithmeticEntry(c.entry, c.result));
        ASSERT_EQ(plan.kind, RestorePlan::Kind::Entry) << c.entry;
        EXPECT_EQ(plan.leftSide, c.entry);
        EXPECT_EQ(plan.namesUnit, c.namesUnit) << c.entry;
    }

    struct ConversionCase {
        const char* amount;
        const char* from;
        const char* result;
        const char* to;
        bool namesUnit;
    };
    const ConversionCase conversions[] = {
        {"12", "CM", "0.3937", "FT", true},
        {"5", "USD", "4.6", "EUR", true},
        {"-3.5", "KM/H", "-0.9722", "M/S", true},
        {"3", "M", "9.843", "FT", false},  // a one-letter code does not switch to convert mode
    };
    for (const auto& c : conversions) {
        const auto plan = planRestore(conversionEntry(c.amount, c.from, c.result, c.to));
        ASSERT_EQ(plan.kind, RestorePlan::Kind::Entry) << c.amount << " " << c.from;
        EXPECT_EQ(plan.namesUnit, c.namesUnit) << c.from;
        EXPECT_EQ(convertEntryFrom(plan.leftSide), c.amount);
    }

    const GraphEntry graphs[] = {
        {"y", "sin(x)*x", "-10", "10", "-10", "10", {}},
        {"x", "y^2", "-0.5", "1e+21", "0", "3", {}},
        {"y", "", "-1", "1", "-1", "1", {}},
        {"y", "x^2", "-2", "2", "-1", "4", {{"x", "y^3"}, {"y", ""}}},  // every formula comes back
    };
    for (const auto& g : graphs) {
        const auto plan = planRestore(graphEntry(g));
        ASSERT_EQ(plan.kind, RestorePlan::Kind::Graph) << g.eqRight;
        EXPECT_EQ(plan.equation, (TextPair{g.eqLeft, g.eqRight}));
        EXPECT_EQ(plan.xRange, (TextPair{g.xMin, g.xMax}));
        EXPECT_EQ(plan.yRange, (TextPair{g.yMin, g.yMax}));
        ASSERT_EQ(plan.furtherEquations.size(), g.furtherEquations.size()) << g.eqRight;
        for (std::size_t i = 0; i < g.furtherEquations.size(); ++i)
            EXPECT_EQ(plan.furtherEquations[i], g.furtherEquations[i]);
    }
    const ProgContext progContexts[] = {{16, 8, true}, {2, 64, false}, {10, 32, true}};
    for (const auto& context : progContexts) {
        const auto plan = planRestore(progEntry("FF+1", "100", context));
        ASSERT_EQ(plan.kind, RestorePlan::Kind::Entry);
        EXPECT_EQ(plan.leftSide, "FF+1");
        EXPECT_EQ(plan.prog, context);
        EXPECT_FALSE(plan.namesUnit);  // FF is a number here, not a unit
    }
    // A context the calculator does not have restores the entry alone.
    EXPECT_FALSE(planRestore("5 = 5\nBase 3, 64-bit, signed").prog);
    EXPECT_FALSE(planRestore("5 = 5\nBase 10, 12-bit, signed").prog);

    // An equation holding "=" itself is written, but cannot be split back: the fields keep their texts.
    EXPECT_FALSE(planRestore(graphEntry({"y", "a=b", "-1", "1", "0", "3", {}})).equation);
}

// The store keeps between runs only what the writers produce: a text it refuses would drop a whole file.
TEST(HistoryTexts, EveryWrittenFormIsAHistoryText) {
    for (const std::string& text :
         {arithmeticEntry("7*6", "42"), functionEntry("sind(30)", "0.5"),
          conversionEntry("12", "CM", "0.3937", "FT"), graphEntry({"y", "", "-1", "1", "-1", "1", {}})})
        EXPECT_TRUE(isHistoryText(text)) << text;
    for (const char* text : {"", "42", " = 42", "\t= 1", "P:y"}) EXPECT_FALSE(isHistoryText(text)) << text;
}

TEST(HistoryTexts, RestoreGraphEntries) {
    auto plan = planRestore("P: y = sin(x)*x\nX: -5 to 5\nY: -2 to 2");
    ASSERT_EQ(plan.kind, RestorePlan::Kind::Graph);
    EXPECT_EQ(plan.equation, (TextPair{"y", "sin(x)*x"}));
    EXPECT_EQ(plan.xRange, (TextPair{"-5", "5"}));
    EXPECT_EQ(plan.yRange, (TextPair{"-2", "2"}));

    plan = planRestore("P: y = a=b\nX: -1 to 1\nY: 0 to 3");  // an equation holding "=" stays as it is
    EXPECT_FALSE(plan.equation);
    EXPECT_EQ(plan.xRange, (TextPair{"-1", "1"}));
    EXPECT_EQ(plan.yRange, (TextPair{"0", "3"}));

    plan = planRestore("P: y = x\nX: 1 to 2 to 3\nbroken");
    EXPECT_EQ(plan.xRange, (TextPair{"1 to 2", "3"}));
    EXPECT_FALSE(plan.yRange);
}

TEST(HistoryTexts, RestoreArithmeticAndConverterEntries) {
    struct Case {
        const char* raw;
        const char* leftSide;
        bool namesUnit;
    };
    const Case cases[] = {
        {"7*6 = 42", "7*6", false},
        {"12 CM = 0.3937 FT", "12 CM", true},
        {"5 USD = 4.6 EUR", "5 USD", true},
        {"3 M = 9.843 FT", "3 M", false},
        {"3 M\u00B2 = 32.29 FT\u00B2", "3 M\u00B2", false},
        {"4 M/S = 14.4 KM/H", "4 M/S", false},
        {"Math.PI = 3.141592654", "Math.PI", true},
    };
    for (const auto& c : cases) {
        const auto plan = planRestore(c.raw);
        ASSERT_EQ(plan.kind, RestorePlan::Kind::Entry) << c.raw;
        EXPECT_EQ(plan.leftSide, c.leftSide);
        EXPECT_EQ(plan.namesUnit, c.namesUnit) << c.raw;
    }
    EXPECT_EQ(convertEntryFrom("12 CM"), "12");
    EXPECT_EQ(convertEntryFrom("Math.PI"), "Math.PI");
    EXPECT_EQ(planRestore("no equals sign").kind, RestorePlan::Kind::Nothing);
}
