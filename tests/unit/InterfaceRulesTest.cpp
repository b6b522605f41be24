// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's pure rules: window sizes and the keyboard.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "ui/DropDownKeys.h"
#include "ui/HistoryListKeys.h"
#include "ui/Keyboard.h"
#include "ui/WindowSize.h"

using namespace vantrel;

namespace vantrel {
// GoogleTest finds this PrintTo through the type's namespace, so a failing Action prints in
// readable form.
void PrintTo(const Action& action, std::ostream* out) {
    *out << describeAction(action);
}
}  // namespace vantrel

namespace {

// The style sheet's width of the calculator in a mode, inside its border: ".calculator.mode-X { width: Npx"
// (Basic keeps the plain ".calculator" width).
int styledCalculatorWidth(Mode mode) {
    // The style sheet comes from the folder named at build time. If it cannot be read, the text is
    // empty and the function returns -1.
    std::ifstream file(std::string(VANTREL_WEB_DIR) + "/style.css");
    std::stringstream css;
    css << file.rdbuf();
    const std::string selector =
        mode == Mode::Basic ? std::string("\\.calculator") : "\\.calculator\\.mode-" + std::string(modeName(mode));
    std::smatch match;
    const std::string text = css.str();
    // The selector must start a line and be followed by " {", so ".calculator" does not match
    // ".calculator.mode-X {". [^}]* keeps the width search inside that one rule.
    if (!std::regex_search(text, match, std::regex("\n" + selector + " \\{[^}]*width: (\\d+)px"))) return -1;
    return std::stoi(match[1]);
}

}  // namespace

// The window holds the calculator as the page draws it (border, shadow and margin around the styled
// width), starts at 300 by 520 in Basic mode, and the History panel widens it alike in every mode.
TEST(WindowSize, FitsTheStyledCalculatorAndTheHistoryPanel) {
    EXPECT_EQ(windowSizeFor(Mode::Basic, false), (WindowSize{300, 520}));
    ASSERT_GT(styledCalculatorWidth(Mode::Basic), 0) << "style.css was not read";
    // The space the page draws around the calculator, worked out from Basic: 300 minus the styled
    // width.
    const int margin = windowSizeFor(Mode::Basic, false).width - styledCalculatorWidth(Mode::Basic);
    for (Mode mode : {Mode::Basic, Mode::Scientific, Mode::Programmer, Mode::Graphing, Mode::Convert}) {
        const WindowSize closed = windowSizeFor(mode, false);
        const WindowSize open = windowSizeFor(mode, true);
        // Every mode must leave the same margin around its own styled width.
        EXPECT_EQ(closed.width - styledCalculatorWidth(mode), margin) << modeName(mode);
        // Opening the History panel adds 260 pixels of width in every mode and never changes the
        // height.
        EXPECT_EQ(open.width - closed.width, 260) << modeName(mode);
        EXPECT_EQ(open.height, closed.height) << modeName(mode);
    }
}

TEST(Keyboard, Withholding) {
    // Enter, "=" and Escape are withheld whether or not the second argument is set.
    for (const Key key : {Key(NamedKey::Enter), Key::typing(U'='), Key(NamedKey::Escape)}) {
        EXPECT_TRUE(isWithheld(key, true)) << keyName(key);
        EXPECT_TRUE(isWithheld(key, false)) << keyName(key);
    }
    // Operators and Backspace are withheld only when the second argument is false. Digits, letters
    // and navigation keys are never withheld.
    for (const char c : {'/', '*', '-', '+', '^'}) {
        EXPECT_TRUE(isWithheld(Key::typing(c), false)) << c;
        EXPECT_FALSE(isWithheld(Key::typing(c), true)) << c;
    }
    EXPECT_TRUE(isWithheld(NamedKey::Backspace, false));
    EXPECT_FALSE(isWithheld(NamedKey::Backspace, true));
    for (const char c : {'7', '.', '(', '%', 'x', 'a'}) EXPECT_FALSE(isWithheld(Key::typing(c), false)) << c;
    for (const NamedKey key : {NamedKey::Tab, NamedKey::Space, NamedKey::Down, NamedKey::Home})
        EXPECT_FALSE(isWithheld(key, false)) << keyName(key);
}

// Each case gives a key, whether a field has focus, the mode and the number base, with the
// expected action or none.
TEST(Keyboard, KeyActions) {
    struct Case {
        Key key;
        bool focused;
        Mode mode;
        int base;
        std::optional<Action> expected;
    };
    // In Programmer mode a digit outside the base gives no action ("8" in base 8). Letters give
    // AppendHex in upper case. "<" and ">" type the shift operators "<<" and ">>".
    const Case cases[] = {
        {Key::typing(U'7'), false, Mode::Basic, 10, Action{ActionName::Append, std::string("7")}},
        {Key::typing(U'7'), true, Mode::Graphing, 10, std::nullopt},
        {Key::typing(U'.'), false, Mode::Programmer, 10, Action{ActionName::Append, std::string(".")}},
        {Key::typing(U'%'), false, Mode::Convert, 10, Action{ActionName::Append, std::string("%")}},
        {Key::typing(U'/'), false, Mode::Scientific, 10, Action{ActionName::Append, std::string("/")}},
        {Key::typing(U'8'), false, Mode::Programmer, 8, std::nullopt},
        {Key::typing(U'7'), false, Mode::Programmer, 8, Action{ActionName::Append, std::string("7")}},
        {Key::typing(U'9'), false, Mode::Programmer, 16, Action{ActionName::Append, std::string("9")}},
        {Key::typing(U'b'), false, Mode::Programmer, 16, Action{ActionName::AppendHex, std::string("B")}},
        {Key::typing(U'E'), false, Mode::Programmer, 10,
         Action{ActionName::AppendHex, std::string("E")}},  // the router refuses it outside base 16
        {Key::typing(U'e'), false, Mode::Basic, 10, std::nullopt},
        {Key::typing(U'g'), false, Mode::Programmer, 16, std::nullopt},
        // Characters a keypad key stands for type that key; elsewhere they do nothing.
        {Key::typing(U'x'), false, Mode::Graphing, 10, Action{ActionName::Append, std::string("x")}},
        {Key::typing(U'x'), true, Mode::Graphing, 10, std::nullopt},
        {Key::typing(U'x'), false, Mode::Basic, 10, Action{ActionName::Append, std::string("*")}},
        {Key::typing(U'X'), false, Mode::Scientific, 10, Action{ActionName::Append, std::string("*")}},
        {Key::typing(U'x'), false, Mode::Programmer, 10, std::nullopt},
        {Key::typing(U'x'), false, Mode::Convert, 10, std::nullopt},
        {Key::typing(U'|'), false, Mode::Programmer, 10, Action{ActionName::Append, std::string("|")}},
        {Key::typing(U'&'), false, Mode::Programmer, 10, Action{ActionName::Append, std::string("&")}},
        {Key::typing(U'<'), false, Mode::Programmer, 10, Action{ActionName::Append, std::string("<<")}},
        {Key::typing(U'>'), false, Mode::Programmer, 10, Action{ActionName::Append, std::string(">>")}},
        {Key::typing(U'&'), false, Mode::Basic, 10, std::nullopt},
        {Key::typing(U'<'), false, Mode::Scientific, 10, std::nullopt},
        {NamedKey::Enter, true, Mode::Graphing, 10, Action{ActionName::PlotGraph, {}}},
        {NamedKey::Enter, false, Mode::Programmer, 16, Action{ActionName::CalculateProg, {}}},
        {NamedKey::Enter, false, Mode::Convert, 10, Action{ActionName::Calculate, {}}},
        {NamedKey::Escape, true, Mode::Graphing, 10, Action{ActionName::ClearAll, {}}},
        {NamedKey::Backspace, false, Mode::Basic, 10, Action{ActionName::Backspace, {}}},
        {NamedKey::Backspace, true, Mode::Graphing, 10, std::nullopt},
        {NamedKey::Tab, false, Mode::Basic, 10, std::nullopt},
        // "=" is a second Enter, also in a focused field; "^" is a power, XOR in Programming mode, and in
        // Graphing mode the graph keypad's own "^".
        {Key::typing(U'='), false, Mode::Basic, 10, Action{ActionName::Calculate, {}}},
        {Key::typing(U'='), true, Mode::Graphing, 10, Action{ActionName::PlotGraph, {}}},
        {Key::typing(U'='), false, Mode::Programmer, 16, Action{ActionName::CalculateProg, {}}},
        {Key::typing(U'^'), false, Mode::Scientific, 10, Action{ActionName::Append, std::string("**")}},
        {Key::typing(U'^'), false, Mode::Graphing, 10, Action{ActionName::Append, std::string("^")}},
        {Key::typing(U'^'), false, Mode::Programmer, 10, Action{ActionName::Append, std::string("^")}},
        {Key::typing(U'^'), true, Mode::Graphing, 10, std::nullopt},
    };
    // On a mismatch, the key and the mode are printed.
    for (const auto& c : cases)
        EXPECT_EQ(keyAction(c.key, c.focused, c.mode, c.base), c.expected)
            << keyName(c.key) << " in " << modeName(c.mode);
}

// Every digit must be below the base, so "00" passes in base 8 but "8" does not; the letters A to
// F pass only in base 16.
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
    // The fields are open, the highlighted index, the chosen index and the item count: seven items
    // with index 2 chosen.
    const DropDownState closed{false, std::nullopt, 2, 7};
    const DropDownState clicked{true, std::nullopt, 2, 7};  // opened by a click
    // An open menu with the given item highlighted.
    const auto at = [](std::size_t index) { return DropDownState{true, index, 2, 7}; };
    struct Case {
        Key key;
        DropDownState state;
        std::optional<DropDownStep> expected;
    };
    // A closed menu opens at the chosen item, or at the first or last item for Home and End.
    // Moving stops at both ends. A menu opened by a click highlights the chosen item on Down, and
    // Enter with nothing highlighted only closes it.
    const Case cases[] = {
        {NamedKey::Enter, closed, DropDownStep{Kind::Open, 2}},
        {NamedKey::Space, closed, DropDownStep{Kind::Open, 2}},
        {NamedKey::Down, closed, DropDownStep{Kind::Open, 2}},
        {NamedKey::Up, closed, DropDownStep{Kind::Open, 2}},
        {NamedKey::Home, closed, DropDownStep{Kind::Open, 0}},
        {NamedKey::End, closed, DropDownStep{Kind::Open, 6}},
        {NamedKey::Escape, closed, std::nullopt},
        {NamedKey::Tab, closed, std::nullopt},
        {Key::typing(U'7'), closed, std::nullopt},
        {NamedKey::Down, at(3), DropDownStep{Kind::Highlight, 4}},
        {NamedKey::Down, at(6), DropDownStep{Kind::Highlight, 6}},
        {NamedKey::Up, at(3), DropDownStep{Kind::Highlight, 2}},
        {NamedKey::Up, at(0), DropDownStep{Kind::Highlight, 0}},
        {NamedKey::Home, at(3), DropDownStep{Kind::Highlight, 0}},
        {NamedKey::End, at(3), DropDownStep{Kind::Highlight, 6}},
        {NamedKey::Down, clicked, DropDownStep{Kind::Highlight, 2}},
        {NamedKey::Enter, at(4), DropDownStep{Kind::Choose, 4}},
        {NamedKey::Space, at(4), DropDownStep{Kind::Choose, 4}},
        {NamedKey::Enter, clicked, DropDownStep{Kind::Close, 0}},
        {NamedKey::Escape, at(4), DropDownStep{Kind::Close, 0}},
        {NamedKey::Tab, at(4), DropDownStep{Kind::Leave, 0}},
        {Key::typing(U'7'), at(4), std::nullopt},
        {NamedKey::Enter, DropDownState{true, std::nullopt, 0, 0}, DropDownStep{Kind::Close, 0}},  // an empty menu
    };
    // value_or(99) prints 99 when nothing is highlighted.
    for (const auto& c : cases)
        EXPECT_EQ(dropDownKey(c.key, c.state), c.expected)
            << keyName(c.key) << (c.state.open ? " open" : " closed") << " at " << c.state.highlight.value_or(99);
}

// The History list under the keyboard: five entries, the fourth (index 3) selected.
TEST(Keyboard, HistoryListSteps) {
    using Kind = HistoryListStep::Kind;
    // The fields are the highlighted index, the selected index and the entry count.
    const HistoryListState reached{std::nullopt, 3, 5};  // reached with Tab, nothing highlighted yet
    const HistoryListState unselected{std::nullopt, std::nullopt, 5};
    const HistoryListState empty{std::nullopt, std::nullopt, 0};
    const auto at = [](std::size_t index) { return HistoryListState{index, 3, 5}; };
    struct Case {
        Key key;
        HistoryListState state;
        std::optional<HistoryListStep> expected;
    };
    // When nothing is highlighted, the arrows, Enter and Space highlight the selected entry, or
    // the first entry when none is selected. Escape gives no step there, so it falls through to
    // AC; with a highlight it leaves the list. An empty list stays put on every key but Tab and
    // Escape.
    const Case cases[] = {
        {NamedKey::Down, reached, HistoryListStep{Kind::Highlight, 3}},
        {NamedKey::Up, reached, HistoryListStep{Kind::Highlight, 3}},
        {NamedKey::Enter, reached, HistoryListStep{Kind::Highlight, 3}},
        {NamedKey::Space, reached, HistoryListStep{Kind::Highlight, 3}},
        {NamedKey::Down, unselected, HistoryListStep{Kind::Highlight, 0}},
        {NamedKey::End, reached, HistoryListStep{Kind::Highlight, 4}},
        {NamedKey::Home, reached, HistoryListStep{Kind::Highlight, 0}},
        {NamedKey::Escape, reached, std::nullopt},  // AC, as anywhere
        {NamedKey::Tab, reached, HistoryListStep{Kind::Leave, 0}},
        {Key::typing(U'7'), reached, std::nullopt},
        {NamedKey::Down, at(1), HistoryListStep{Kind::Highlight, 2}},
        {NamedKey::Down, at(4), HistoryListStep{Kind::Highlight, 4}},
        {NamedKey::Up, at(1), HistoryListStep{Kind::Highlight, 0}},
        {NamedKey::Up, at(0), HistoryListStep{Kind::Highlight, 0}},
        {NamedKey::End, at(1), HistoryListStep{Kind::Highlight, 4}},
        {NamedKey::Space, at(1), HistoryListStep{Kind::Select, 1}},
        {NamedKey::Enter, at(1), HistoryListStep{Kind::Restore, 1}},
        {NamedKey::Escape, at(1), HistoryListStep{Kind::Leave, 0}},
        {NamedKey::Tab, at(1), HistoryListStep{Kind::Leave, 0}},
        {Key::typing(U'7'), at(1), std::nullopt},
        {NamedKey::Enter, empty, HistoryListStep{Kind::Stay, 0}},
        {NamedKey::Down, empty, HistoryListStep{Kind::Stay, 0}},
        {NamedKey::Escape, empty, std::nullopt},
        {NamedKey::Tab, empty, HistoryListStep{Kind::Leave, 0}},
    };
    // On a mismatch, the key, the highlight (99 for none) and the count are printed.
    for (const auto& c : cases)
        EXPECT_EQ(historyListKey(c.key, c.state), c.expected)
            << keyName(c.key) << " at " << c.state.highlight.value_or(99) << " of " << c.state.count;
}
