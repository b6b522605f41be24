// SPDX-License-Identifier: GPL-3.0-or-later
// The graph panel's six fields as the engine keeps them: focus, keypad input, user edits, the numeric
// bound fields, and the history entry that "PLOT" writes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engines/modes/GraphingEngine.h"
#include "engines/text/TextEdits.h"

namespace vantrel {
namespace {

// history is declared before engine, so it is built first; members are initialized in declaration
// order, and the engine is constructed with it.
struct GraphFields : testing::Test {
    HistoryList history;
    GraphingEngine engine{history};
    // init puts all six fields at their defaults before each test.
    GraphFields() { engine.init(); }
    const GraphView& view() const { return engine.view(); }
};

TEST_F(GraphFields, StartsWithTheDefaultEquationAndBoundsAndNothingDrawn) {
    EXPECT_EQ(view().eqLeft, "y");
    EXPECT_EQ(view().eqRight, "sin(x)*x");
    EXPECT_EQ(view().xMin, "-10");
    EXPECT_EQ(view().xMax, "10");
    EXPECT_EQ(view().yMin, "-10");
    EXPECT_EQ(view().yMax, "10");
    EXPECT_EQ(view().lastFocused, GraphField::EqRight);
    // No field holds focus at the start, while lastFocused still names EqRight as the keypad's
    // target.
    EXPECT_FALSE(view().focused);
    // plotCount counts redraws, and init draws nothing.
    EXPECT_EQ(view().plotCount, 0);
    EXPECT_FALSE(view().drawing);
}

// Keypad input without a focused field edits the last focused one; each step is one key.
struct KeypadCase {
    std::string_view name;
    GraphField target;
    std::string_view start;
    // Each key stands for one call to backspace or append.
    std::string_view keys;  // "<" is backspace, every other character is appended as it stands
    std::string_view after;
};

class GraphKeypad : public GraphFields, public testing::WithParamInterface<KeypadCase> {};

TEST_P(GraphKeypad, EditsTheLastFocusedFieldAndRedrawsEachTime) {
    const KeypadCase& c = GetParam();
    // setFieldText is a program change and does not redraw, so the plot count starts from 0.
    engine.setFieldText(c.target, c.start);
    // Focusing and then blurring makes the target the last focused field with no field focused,
    // the state in which keypad keys edit it.
    engine.focusField(c.target);
    engine.blurField();
    for (char key : c.keys) {
        if (key == '<')
            engine.backspace();
        else
            engine.append(std::string(1, key));
    }
    EXPECT_EQ(view().text(c.target), c.after);
    // Every key redraws once, even one that changes nothing, such as a backspace on empty text.
    EXPECT_EQ(view().plotCount, static_cast<int>(c.keys.size()));
}

// A bound field keeps text only while it could still become a number. "-10" backspaced twice keeps
// "-", but "-" followed by another "-" is emptied. A letter empties the bound, after which digits
// start it afresh: "x12" on "-10" leaves "12". A backspace after "é" removes both of its bytes.
INSTANTIATE_TEST_SUITE_P(
    Fields, GraphKeypad,
    testing::Values(KeypadCase{"RightEquation", GraphField::EqRight, "sin(x)*x", "+2", "sin(x)*x+2"},
                    KeypadCase{"BackspaceRightEquation", GraphField::EqRight, "sin(x)*x", "<<", "sin(x)"},
                    KeypadCase{"EmptyStaysEmpty", GraphField::EqLeft, "", "<<", ""},
                    KeypadCase{"BoundTakesDigits", GraphField::XMax, "10", "5", "105"},
                    // a bound field holds a number text, the start of one while it is keyed, or nothing
                    KeypadCase{"LetterEmptiesBound", GraphField::XMin, "-10", "x", ""},
                    KeypadCase{"DecimalBound", GraphField::XMax, "10", ".5", "10.5"},
                    KeypadCase{"NegativeBound", GraphField::XMax, "", "-5", "-5"},
                    KeypadCase{"NegativeFractionBound", GraphField::YMax, "", "-0.25", "-0.25"},
                    KeypadCase{"LoneMinusStays", GraphField::YMin, "-10", "<<", "-"},
                    KeypadCase{"SecondMinusEmptiesBound", GraphField::YMin, "-", "-", ""},
                    KeypadCase{"BoundRefillsAfterEmpty", GraphField::YMin, "-10", "x12", "12"},
                    KeypadCase{"BackspaceWholeCharacter", GraphField::EqLeft, "y\u00E9", "<", "y"}),
    [](const auto& info) { return std::string(info.param.name); });

// A multi-character key text is appended as given to the default target EqRight.
TEST_F(GraphFields, KeypadAppendOfAFunctionNameAddsItWhole) {
    engine.append("sin(");
    EXPECT_EQ(view().eqRight, "sin(x)*xsin(");
}

// With a field focused, append and backspace leave every field's text alone but still redraw, once
// each.
TEST_F(GraphFields, WithAFocusedFieldTheKeypadOnlyRedraws) {
    engine.focusField(GraphField::EqLeft);
    engine.append("7");
    engine.backspace();
    EXPECT_EQ(view().eqLeft, "y");
    EXPECT_EQ(view().eqRight, "sin(x)*x");
    EXPECT_EQ(view().plotCount, 2);
}

// Blurring clears focused but keeps lastFocused, and init sets it back to EqRight.
TEST_F(GraphFields, FocusMovesTheTargetAndBlurKeepsIt) {
    engine.focusField(GraphField::YMax);
    EXPECT_EQ(view().focused, GraphField::YMax);
    engine.blurField();
    EXPECT_FALSE(view().focused);
    EXPECT_EQ(view().lastFocused, GraphField::YMax);
    engine.init();
    EXPECT_EQ(view().lastFocused, GraphField::EqRight);
}

// setFieldText never redraws, while editField does. An edit of a bound that is not a number text
// stores empty text.
TEST_F(GraphFields, UserEditsRedrawProgramChangesDoNot) {
    engine.setFieldText(GraphField::EqRight, "");
    EXPECT_EQ(view().plotCount, 0);
    engine.editField(GraphField::EqRight, "x^2");
    EXPECT_EQ(view().eqRight, "x^2");
    EXPECT_EQ(view().plotCount, 1);
    engine.editField(GraphField::XMin, "abc");
    EXPECT_EQ(view().xMin, "");
    EXPECT_EQ(view().plotCount, 2);
    // the equation fields are single-line
    engine.setFieldText(GraphField::EqLeft, "x\r\n");
    EXPECT_EQ(view().eqLeft, "x");
}

struct NumberTextCase {
    std::string_view text;
    // Whether isNumberFieldText must accept the text.
    bool accepted;
};

// Accepted texts are an optional leading minus, digits with leading zeros allowed, an optional
// point that must be followed by a digit, and an optional exponent with a sign and digits. Empty
// text is accepted, while "+", spaces, "Infinity" and hex are not.
TEST(GraphBoundFields, AcceptOnlyNumberTexts) {
    const NumberTextCase cases[] = {
        {"", true},          {"0", true},     {"-10", true},  {"007", true},  {".5", true},
        {"-.5", true},       {"2.25", true},  {"1e5", true},  {"1E-5", true}, {"1.5e+3", true},
        {"-", false},        {"5.", false},   {".", false},   {"+5", false},  {" 5", false},
        {"5 ", false},       {"1e", false},   {"1e+", false}, {"x", false},   {"1.2.3", false},
        {"Infinity", false}, {"0x10", false}, {"--5", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isNumberFieldText(c.text), c.accepted) << '"' << c.text << '"';
}

// isNumberFieldTextSoFar also accepts texts that could still grow into a number, such as "10." or
// "1E-". A minus is allowed only at the start or after the exponent letter, so "1-" and "--" are
// rejected.
TEST(GraphBoundFields, KeepTheStartOfANumberWhileItIsKeyed) {
    for (const char* text : {"-", "10.", "-0.", ".", "1e", "1E-", "-10"})
        EXPECT_TRUE(isNumberFieldTextSoFar(text)) << text;
    for (const char* text : {"--", "+", "1-", "x", "1.2.", " 5", "1e5e"})
        EXPECT_FALSE(isNumberFieldTextSoFar(text)) << text;
}

// The unfinished texts stay in the fields, but the committed entry reads "-" as unreadable, taking
// its default -10, and reads "10." as 10.
TEST_F(GraphFields, PlottingReadsAnUnfinishedBoundAsFarAsItGoes) {
    engine.editField(GraphField::XMin, "-");
    engine.editField(GraphField::XMax, "10.");
    EXPECT_EQ(view().xMin, "-");
    EXPECT_EQ(view().xMax, "10.");
    engine.commit();
    // One commit writes one history entry.
    ASSERT_EQ(history.size(), 1u);
    EXPECT_NE(history.entries().front().raw.find("X: -10 to 10"), std::string::npos)
        << history.entries().front().raw;
}

// "PLOT": one history entry of three lines, the bounds as read (defaults for unreadable ones, no
// correction), then a redraw.
struct CommitCase {
    std::string_view left, right, xMin, xMax, yMin, yMax;
    std::string_view entry;
};

// Both equation sides are trimmed, and an empty equation is still written as "P:  = ". Empty
// bounds take the defaults -10 and 10. Readable bounds are written as numbers: "007" becomes 7,
// "-0" becomes 0, "1e21" becomes 1e+21 and "1E3" becomes 1000. A minimum that is not below its
// maximum is left as it is.
TEST_F(GraphFields, CommitLogsTheGraphEntryThenRedraws) {
    const CommitCase cases[] = {
        {"y", "sin(x)*x", "-10", "10", "-10", "10", "P: y = sin(x)*x\nX: -10 to 10\nY: -10 to 10"},
        {"  x ", " y^2\t", "-10", "10", "-10", "10", "P: x = y^2\nX: -10 to 10\nY: -10 to 10"},
        {"", "", "", "", "", "", "P:  = \nX: -10 to 10\nY: -10 to 10"},
        {"Y", "2X", "5", "5", "3", "-2", "P: Y = 2X\nX: 5 to 5\nY: 3 to -2"},
        {"y", "x", "007", "-0", "1e21", ".5", "P: y = x\nX: 7 to 0\nY: 1e+21 to 0.5"},
        {"y", "x", "0.1", "1E3", "-2.50", "1e-7", "P: y = x\nX: 0.1 to 1000\nY: -2.5 to 1e-7"},
    };
    engine.focusField(GraphField::EqRight);  // Enter in a focused field commits all the same
    int plots = 0;
    for (const auto& c : cases) {
        engine.setFieldText(GraphField::EqLeft, c.left);
        engine.setFieldText(GraphField::EqRight, c.right);
        engine.setFieldText(GraphField::XMin, c.xMin);
        engine.setFieldText(GraphField::XMax, c.xMax);
        engine.setFieldText(GraphField::YMin, c.yMin);
        engine.setFieldText(GraphField::YMax, c.yMax);
        // The count before this commit makes the check independent of earlier iterations.
        const std::size_t before = history.size();
        engine.commit();
        ASSERT_EQ(history.size(), before + 1);
        // front() holds this iteration's entry, so the newest entry comes first.
        EXPECT_EQ(history.entries().front().raw, c.entry);
        // Each commit redraws once, and the six setFieldText calls add none.
        EXPECT_EQ(view().plotCount, ++plots);
    }
}

// Reused as input and expected output by both text-edit tables.
struct TrimCase {
    std::string_view text;
    std::string_view trimmed;
};

// ASCII blanks, no-break and ideographic spaces, the byte-order mark, line and paragraph
// separators and U+205F are all stripped from both ends, while inner spaces and the zero-width
// space are kept.
TEST(TextEdits, TrimWhiteSpaceTakesEveryKindOfBlank) {
    const TrimCase cases[] = {
        {"  x  ", "x"},
        {"\t\n\v\f\rx\r\n", "x"},
        {"\u00A0x\u3000", "x"},
        {"\uFEFF\u2028x y\u2029\u205F", "x y"},
        {"\u200Bx", "\u200Bx"},  // zero-width space is not white space
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(trimWhiteSpace(c.text), c.trimmed) << '"' << c.text << '"';
}

// A complete UTF-8 sequence is removed whole; for example, the four bytes of U+1F600 go at once.
// Otherwise only the last byte goes, so "\xE2\x82" becomes "\xE2" and "a\x80" becomes "a", and
// empty text stays empty.
TEST(TextEdits, EraseLastCharacterKeepsUtf8Whole) {
    const TrimCase cases[] = {
        {"ab", "a"},    {"a\u00E9", "a"},     {"a\u20AC", "a"}, {"a\U0001F600", "a"},
        {"a\x80", "a"}, {"\xE2\x82", "\xE2"}, {"", ""},
    };
    for (const auto& c : cases) {
        std::string text(c.text);
        eraseLastCharacter(text);
        EXPECT_EQ(text, c.trimmed);
    }
}

}  // namespace
}  // namespace vantrel
