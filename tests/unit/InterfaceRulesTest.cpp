// The interface's pure rules: window sizes and the keyboard.
#include <gtest/gtest.h>

#include "ui/Keyboard.h"
#include "ui/WindowSize.h"

using namespace vantrel;

namespace vantrel {
void PrintTo(const Action& action, std::ostream* out) {
    *out << describeAction(action);
}
}  // namespace vantrel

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
    for (const char* key : {"Enter", "=", "Escape"}) {
        EXPECT_TRUE(isWithheld(key, true)) << key;
        EXPECT_TRUE(isWithheld(key, false)) << key;
    }
    for (const char* key : {"/", "*", "-", "+", "^", "Backspace"}) {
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
        // "=" is a second Enter, also in a focused field; "^" is a power, XOR in Programming mode.
        {"=", false, Mode::Basic, 10, Action{ActionName::Calculate, {}}},
        {"=", true, Mode::Graphing, 10, Action{ActionName::PlotGraph, {}}},
        {"=", false, Mode::Programmer, 16, Action{ActionName::CalculateProg, {}}},
        {"^", false, Mode::Scientific, 10, Action{ActionName::Append, std::string("**")}},
        {"^", false, Mode::Graphing, 10, Action{ActionName::Append, std::string("**")}},
        {"^", false, Mode::Programmer, 10, Action{ActionName::Append, std::string("^")}},
        {"^", true, Mode::Graphing, 10, std::nullopt},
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
