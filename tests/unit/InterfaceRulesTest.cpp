// The interface's pure rules: display text, window sizes, the keyboard and reading history entries back.
#include <gtest/gtest.h>

#include "engines/DisplayText.h"
#include "ui/HistoryRestore.h"
#include "ui/Keyboard.h"
#include "ui/WindowSize.h"

using namespace vantrel;

namespace vantrel {
void PrintTo(const Action& action, std::ostream* out) {
    *out << describeAction(action);
}
}  // namespace vantrel

TEST(DisplayText, RewritesConstantsAndSigns) {
    EXPECT_EQ(displayText("Math.PI**2/Math.E"), "\u03C0\u00D7\u00D72\u00F7e");
    EXPECT_EQ(displayText("Math.random()%5E3"), "Math.random()%5E3");
    EXPECT_EQ(displayText("Error"), "Error");
    EXPECT_EQ(displayText("<b>&amp;"), "<b>&amp;");
}

TEST(WindowSize, PerModeAndHistoryPanel) {
    struct Case {
        Mode mode;
        WindowSize closed, open;
    };
    const Case cases[] = {
        {Mode::Basic, {300, 520}, {560, 520}},      {Mode::Scientific, {660, 560}, {920, 560}},
        {Mode::Programmer, {540, 660}, {800, 660}}, {Mode::Graphing, {380, 760}, {640, 760}},
        {Mode::Convert, {300, 680}, {560, 680}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowSizeFor(c.mode, false), c.closed) << modeName(c.mode);
        EXPECT_EQ(windowSizeFor(c.mode, true), c.open) << modeName(c.mode);
    }
}

TEST(Keyboard, Withholding) {
    for (const char* key : {"Enter", "Escape"}) {
        EXPECT_TRUE(isWithheld(key, true)) << key;
        EXPECT_TRUE(isWithheld(key, false)) << key;
    }
    for (const char* key : {"/", "*", "-", "+", "Backspace"}) {
        EXPECT_TRUE(isWithheld(key, false)) << key;
        EXPECT_FALSE(isWithheld(key, true)) << key;
    }
    for (const char* key : {"7", ".", "(", "%", "x", "a", "Tab", "ArrowLeft"})
        EXPECT_FALSE(isWithheld(key, false)) << key;
}

TEST(Keyboard, KeyActions) {
    struct Case {
        const char* key;
        bool focused;
        Mode mode;
        int base;
        std::optional<Action> expected;
    };
    const Case cases[] = {
        {"7", false, Mode::Basic, 10, Action{ActionName::Append, std::string("7")}},
        {"7", true, Mode::Graphing, 10, std::nullopt},
        {".", false, Mode::Programmer, 10, Action{ActionName::Append, std::string(".")}},
        {"%", false, Mode::Convert, 10, Action{ActionName::Append, std::string("%")}},
        {"/", false, Mode::Scientific, 10, Action{ActionName::Append, std::string("/")}},
        {"8", false, Mode::Programmer, 8, std::nullopt},
        {"7", false, Mode::Programmer, 8, Action{ActionName::Append, std::string("7")}},
        {"9", false, Mode::Programmer, 16, Action{ActionName::Append, std::string("9")}},
        {"b", false, Mode::Programmer, 16, Action{ActionName::AppendHex, std::string("B")}},
        {"E", false, Mode::Programmer, 10,
         Action{ActionName::AppendHex, std::string("E")}},  // the router refuses it outside base 16
        {"e", false, Mode::Basic, 10, std::nullopt},
        {"g", false, Mode::Programmer, 16, std::nullopt},
        {"x", false, Mode::Graphing, 10, std::nullopt},
        {"Enter", true, Mode::Graphing, 10, Action{ActionName::PlotGraph, {}}},
        {"Enter", false, Mode::Programmer, 16, Action{ActionName::CalculateProg, {}}},
        {"Enter", false, Mode::Convert, 10, Action{ActionName::Calculate, {}}},
        {"Escape", true, Mode::Graphing, 10, Action{ActionName::ClearAll, {}}},
        {"Backspace", false, Mode::Basic, 10, Action{ActionName::Backspace, {}}},
        {"Backspace", true, Mode::Graphing, 10, std::nullopt},
        {"Tab", false, Mode::Basic, 10, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyAction(c.key, c.focused, c.mode, c.base), c.expected)
            << c.key << " in " << modeName(c.mode);
}

TEST(Keyboard, ValidityInBase) {
    EXPECT_TRUE(isValidInBase("7", 8));
    EXPECT_FALSE(isValidInBase("8", 8));
    EXPECT_TRUE(isValidInBase("00", 8));
    EXPECT_TRUE(isValidInBase("9", 10));
    EXPECT_FALSE(isValidInBase("A", 10));
    EXPECT_TRUE(isValidInBase("FF", 16));
    EXPECT_FALSE(isValidInBase("G", 16));
}

TEST(HistoryRestore, GraphEntries) {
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

TEST(HistoryRestore, ArithmeticAndConverterEntries) {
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
