// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's pure rules: window sizes and the keyboard.
#include <gtest/gtest.h>

#include "ui/DropDownKeys.h"
#include "ui/HistoryListKeys.h"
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

// The main menu and the select boxes under the keyboard: seven items, the third chosen.
TEST(Keyboard, DropDownSteps) {
    using Kind = DropDownStep::Kind;
    const DropDownState closed{false, std::nullopt, 2, 7};
    const DropDownState clicked{true, std::nullopt, 2, 7};  // opened by a click
    const auto at = [](std::size_t index) { return DropDownState{true, index, 2, 7}; };
    struct Case {
        const char* key;
        DropDownState state;
        std::optional<DropDownStep> expected;
    };
    const Case cases[] = {
        {"Enter", closed, DropDownStep{Kind::Open, 2}},
        {" ", closed, DropDownStep{Kind::Open, 2}},
        {"ArrowDown", closed, DropDownStep{Kind::Open, 2}},
        {"ArrowUp", closed, DropDownStep{Kind::Open, 2}},
        {"Home", closed, DropDownStep{Kind::Open, 0}},
        {"End", closed, DropDownStep{Kind::Open, 6}},
        {"Escape", closed, std::nullopt},
        {"Tab", closed, std::nullopt},
        {"7", closed, std::nullopt},
        {"ArrowDown", at(3), DropDownStep{Kind::Highlight, 4}},
        {"ArrowDown", at(6), DropDownStep{Kind::Highlight, 6}},
        {"ArrowUp", at(3), DropDownStep{Kind::Highlight, 2}},
        {"ArrowUp", at(0), DropDownStep{Kind::Highlight, 0}},
        {"Home", at(3), DropDownStep{Kind::Highlight, 0}},
        {"End", at(3), DropDownStep{Kind::Highlight, 6}},
        {"ArrowDown", clicked, DropDownStep{Kind::Highlight, 2}},
        {"Enter", at(4), DropDownStep{Kind::Choose, 4}},
        {" ", at(4), DropDownStep{Kind::Choose, 4}},
        {"Enter", clicked, DropDownStep{Kind::Close, 0}},
        {"Escape", at(4), DropDownStep{Kind::Close, 0}},
        {"Tab", at(4), DropDownStep{Kind::Leave, 0}},
        {"7", at(4), std::nullopt},
        {"Enter", DropDownState{true, std::nullopt, 0, 0}, DropDownStep{Kind::Close, 0}},  // an empty menu
    };
    for (const auto& c : cases)
        EXPECT_EQ(dropDownKey(c.key, c.state), c.expected)
            << c.key << (c.state.open ? " open" : " closed") << " at " << c.state.highlight.value_or(99);
    // The page withholds these keys on a drop-down before the model sees them: each must do something there.
    for (const std::string& key : withholdingTable().whenDropDownFocus) {
        EXPECT_TRUE(dropDownKey(key, closed)) << key;
        EXPECT_TRUE(dropDownKey(key, at(3))) << key;
    }
}

// The History list under the keyboard: five entries, the fourth (index 3) selected.
TEST(Keyboard, HistoryListSteps) {
    using Kind = HistoryListStep::Kind;
    const HistoryListState reached{std::nullopt, 3, 5};  // reached with Tab, nothing highlighted yet
    const HistoryListState unselected{std::nullopt, std::nullopt, 5};
    const HistoryListState empty{std::nullopt, std::nullopt, 0};
    const auto at = [](std::size_t index) { return HistoryListState{index, 3, 5}; };
    struct Case {
        const char* key;
        HistoryListState state;
        std::optional<HistoryListStep> expected;
    };
    const Case cases[] = {
        {"ArrowDown", reached, HistoryListStep{Kind::Highlight, 3}},
        {"ArrowUp", reached, HistoryListStep{Kind::Highlight, 3}},
        {"Enter", reached, HistoryListStep{Kind::Highlight, 3}},
        {" ", reached, HistoryListStep{Kind::Highlight, 3}},
        {"ArrowDown", unselected, HistoryListStep{Kind::Highlight, 0}},
        {"End", reached, HistoryListStep{Kind::Highlight, 4}},
        {"Home", reached, HistoryListStep{Kind::Highlight, 0}},
        {"Escape", reached, std::nullopt},  // AC, as anywhere
        {"Tab", reached, HistoryListStep{Kind::Leave, 0}},
        {"7", reached, std::nullopt},
        {"ArrowDown", at(1), HistoryListStep{Kind::Highlight, 2}},
        {"ArrowDown", at(4), HistoryListStep{Kind::Highlight, 4}},
        {"ArrowUp", at(1), HistoryListStep{Kind::Highlight, 0}},
        {"ArrowUp", at(0), HistoryListStep{Kind::Highlight, 0}},
        {"End", at(1), HistoryListStep{Kind::Highlight, 4}},
        {" ", at(1), HistoryListStep{Kind::Select, 1}},
        {"Enter", at(1), HistoryListStep{Kind::Restore, 1}},
        {"Escape", at(1), HistoryListStep{Kind::Leave, 0}},
        {"Tab", at(1), HistoryListStep{Kind::Leave, 0}},
        {"7", at(1), std::nullopt},
        {"Enter", empty, HistoryListStep{Kind::Stay, 0}},
        {"ArrowDown", empty, HistoryListStep{Kind::Stay, 0}},
        {"Escape", empty, std::nullopt},
        {"Tab", empty, HistoryListStep{Kind::Leave, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyListKey(c.key, c.state), c.expected)
            << c.key << " at " << c.state.highlight.value_or(99) << " of " << c.state.count;
    // The page withholds these keys on each control before the model sees them: the list takes each of
    // its own in every state, and the boxes take Space only.
    for (const auto& [control, keys] : withholdingTable().whenControlFocus) {
        for (const std::string& key : keys) {
            if (control != "historyList") {
                EXPECT_EQ(key, " ") << control;
                continue;
            }
            for (const auto& state : {reached, at(2), empty}) EXPECT_TRUE(historyListKey(key, state)) << key;
        }
    }
}
