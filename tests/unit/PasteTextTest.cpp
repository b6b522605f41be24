// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/PasteText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/modes/HistoryList.h"
#include "engines/modes/MathEngine.h"

using namespace vantrel;

namespace {

// The entry a paste leaves, typed key by key into a fresh entry "0"; or the refusal.
std::string pasted(std::string_view text, Mode mode, int base = 10) {
    // readPaste turns the text into the key strings that mode and base allow. A refusal must carry
    // no keys, checked here, and its console line is returned in place of an entry.
    const PasteOutcome outcome = readPaste(text, mode, base);
    if (!outcome.accepted()) {
        EXPECT_TRUE(outcome.keys.empty());
        return outcome.refusal;
    }
    // Accepted keys go one by one through MathEngine::append on a fresh State. The result
    // therefore also shows the typing rules, such as ".5" extending the fresh "0" and "05"
    // replacing it.
    State state;
    HistoryList history;
    MathEngine engine(state, history);
    for (const auto& key : outcome.keys) engine.append(key);
    return state.input;
}

struct Case {
    const char* text;
    Mode mode;
    int base;
    // Refusal lines are whole console lines, so a refusal row checks both the choice to refuse and
    // the exact message.
    const char* expected;  // the entry, or the console line of a refusal
};

}  // namespace

TEST(PasteText, TypesWhatTheModesKeysCanEnter) {
    // The two code points are written as escapes. The last check of this test pastes them between
    // 27 and 3 through the default base of 10 and expects them back unchanged, beside the table's
    // row that spells the same key literally.
    const std::string root = "\u02B8\u221A";
    const Case cases[] = {
        {"12\u00D73", Mode::Basic, 10, "12*3"},
        {"8 \u00F7 2 \u2212 1", Mode::Basic, 10, "8/2-1"},
        {" 7\t*\n6\u00A0", Mode::Basic, 10, "7*6"},
        {"2^10", Mode::Basic, 10, "2**10"},
        {"(50%+1)", Mode::Convert, 10, "(50%+1)"},
        {"1.234568e+12", Mode::Basic, 10, "1.234568e+12"},  // a result as the calculator writes it
        {"5E-7*2", Mode::Convert, 10, "5E-7*2"},
        {"0.5", Mode::Basic, 10, "0.5"},
        {".5", Mode::Basic, 10, "0.5"},                        // as typed: "." extends the fresh "0"
        {"05", Mode::Basic, 10, "5"},                          // as typed: a digit replaces the fresh "0"
        {"2\u00D7\u03C0", Mode::Scientific, 10, "2*Math.PI"},  // the display's own text comes back
        {"(e)+Math.E+Math.PI*Math.random()", Mode::Scientific, 10, "(Math.E)+Math.E+Math.PI*Math.random()"},
        {"5E3", Mode::Scientific, 10, "5E3"},
        {"2\u00D7E", Mode::Scientific, 10, "2*E"},  // the EE key, where no number precedes it
        {"1e5", Mode::Scientific, 10, "1e5"},
        {"ff & 0A | 1<<4", Mode::Programmer, 16, "FF&0A|1<<4"},
        {"7^3", Mode::Programmer, 8, "7^3"},  // exclusive or, not a power
        {"12\u00D73", Mode::Programmer, 10, "12*3"},
        {"x^2+sin(x)", Mode::Graphing, 10, "x**2+sin(x)"},
        // What people copy: a History text, grouped digits, the keys' own names, a base's prefix.
        {"6×7 = 42", Mode::Basic, 10, "6*7"},
        {"2 M = 6.5617 FT", Mode::Convert, 10, "2"},
        {"1,234,567.5", Mode::Basic, 10, "1234567.5"},
        {"sin(1)+sinh(1)", Mode::Scientific, 10, "Math.sin(1)+Math.sinh(1)"},
        {"√9+³√(8)+ln(e)+log(1)", Mode::Scientific, 10,
         "Math.sqrt(9)+Math.cbrt(8)+Math.log(Math.E)+Math.log10(1)"},
        {"sind(30) = 0.5", Mode::Scientific, 10, "sind(30)"},
        {"5!", Mode::Scientific, 10, "5!"},
        {"27ʸ√3", Mode::Scientific, 10, "27ʸ√3"},
        {"0x1f & 0XF", Mode::Programmer, 16, "1F&F"},
        {"0o17", Mode::Programmer, 8, "17"},
    };
    // The table shows several rules. Multiplication and division signs become "*" and "/".
    // Whitespace, including the no-break space, is dropped. "^" becomes "**" except in Programming
    // mode, where it stays. Hex letters are upper-cased. History text is cut at " = ". Thousands
    // separators are dropped, and "0x" and "0o" prefixes are removed in their own base.
    for (const auto& c : cases) EXPECT_EQ(pasted(c.text, c.mode, c.base), c.expected) << c.text;
    EXPECT_EQ(pasted("27" + root + "3", Mode::Scientific), "27" + root + "3");
}

// A paste is taken whole or refused whole. The refusal names the first character no key can enter:
// in quotes when it is a printable ASCII character, otherwise as U+ and four or more hex digits.
// Programming mode adds the base to the message. Text that is not valid UTF-8, and text that is
// empty or only whitespace, each get a line of their own.
TEST(PasteText, RefusesWholeWhatNoKeyEnters) {
    const Case cases[] = {
        {"12a", Mode::Basic, 10, "Paste refused: \"a\" cannot be entered in Basic mode"},
        {"2\u00D7\u03C0", Mode::Basic, 10, "Paste refused: U+03C0 cannot be entered in Basic mode"},
        {"E5", Mode::Convert, 10, "Paste refused: \"E\" cannot be entered in Convert mode"},
        {"5e", Mode::Basic, 10, "Paste refused: \"e\" cannot be entered in Basic mode"},
        {"1,5", Mode::Scientific, 10, "Paste refused: \",\" cannot be entered in Scientific mode"},
        {"sin(1)", Mode::Basic, 10, "Paste refused: \"s\" cannot be entered in Basic mode"},
        {"1,2345", Mode::Basic, 10, "Paste refused: \",\" cannot be entered in Basic mode"},
        {"1,23", Mode::Basic, 10, "Paste refused: \",\" cannot be entered in Basic mode"},
        {"0o17", Mode::Programmer, 16,
         "Paste refused: \"o\" cannot be entered in Programming mode in base 16"},
        {"0x1F", Mode::Programmer, 10,
         "Paste refused: \"x\" cannot be entered in Programming mode in base 10"},
        {"2&3", Mode::Basic, 10, "Paste refused: \"&\" cannot be entered in Basic mode"},
        {"8", Mode::Programmer, 8, "Paste refused: \"8\" cannot be entered in Programming mode in base 8"},
        {"A", Mode::Programmer, 10, "Paste refused: \"A\" cannot be entered in Programming mode in base 10"},
        {"G", Mode::Programmer, 16, "Paste refused: \"G\" cannot be entered in Programming mode in base 16"},
        {"5 NOR 3", Mode::Programmer, 16,
         "Paste refused: \"N\" cannot be entered in Programming mode in base 16"},
        {"1<2", Mode::Programmer, 10,
         "Paste refused: \"<\" cannot be entered in Programming mode in base 10"},
        {"2**x", Mode::Basic, 10, "Paste refused: \"x\" cannot be entered in Basic mode"},
        {"5!", Mode::Basic, 10, "Paste refused: \"!\" cannot be entered in Basic mode"},
        {"<b>1</b>", Mode::Basic, 10, "Paste refused: \"<\" cannot be entered in Basic mode"},
        {"1\u200B", Mode::Basic, 10, "Paste refused: U+200B cannot be entered in Basic mode"},
        {"1\x01", Mode::Basic, 10, "Paste refused: U+0001 cannot be entered in Basic mode"},
        {"1\xff", Mode::Basic, 10, "Paste refused: the text is not valid UTF-8"},
        {"1\xe2\x88", Mode::Basic, 10, "Paste refused: the text is not valid UTF-8"},
        {"", Mode::Basic, 10, "Paste refused: there is nothing to paste"},
        {" \n\u3000", Mode::Basic, 10, "Paste refused: there is nothing to paste"},
    };
    // "1,5", "1,23" and "1,2345" are refused, while "1,234,567.5" is accepted. A comma passes only
    // when groups of three digits follow it.
    for (const auto& c : cases) EXPECT_EQ(pasted(c.text, c.mode, c.base), c.expected) << c.text;
    // The two-argument constructor keeps the embedded NUL; a plain literal would end the string
    // after "5".
    EXPECT_EQ(pasted(std::string("5\0", 2), Mode::Basic),
              "Paste refused: U+0000 cannot be entered in Basic mode");
}

TEST(PasteText, TenThousandCharactersAtMost) {
    // Exactly kMaxPasteCharacters ASCII digits is still accepted; one more is refused below.
    EXPECT_TRUE(readPaste(std::string(kMaxPasteCharacters, '7'), Mode::Basic, 10).accepted());
    std::string multiplications;  // two bytes a character: the bound counts characters
    for (std::size_t i = 0; i < kMaxPasteCharacters; ++i) multiplications += "\u00D7";
    // Dropping the first two-byte sign leaves "1" plus kMaxPasteCharacters - 1 signs. That is
    // exactly the limit in characters, though nearly twice as many bytes. The full string below is
    // one character over.
    EXPECT_TRUE(readPaste("1" + multiplications.substr(2), Mode::Basic, 10).accepted());
    const char* tooLong = "Paste refused: the text is longer than 10000 characters";
    EXPECT_EQ(readPaste(std::string(kMaxPasteCharacters + 1, '7'), Mode::Basic, 10).refusal, tooLong);
    EXPECT_EQ(readPaste("1" + multiplications, Mode::Basic, 10).refusal, tooLong);
    // 16 MiB of spaces is refused for its length, not as nothing to paste. The length is therefore
    // checked on the raw text before whitespace is dropped.
    EXPECT_EQ(readPaste(std::string(1 << 24, ' '), Mode::Basic, 10).refusal, tooLong);
}
