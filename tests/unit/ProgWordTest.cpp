// SPDX-License-Identifier: GPL-3.0-or-later
// Programming mode's word: sizes 8 to 64 bits, the unsigned and the signed view, and base 2, at the
// edges where a word wraps, its top bit turns negative, and a shift or rotation leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engines/modes/ProgEngine.h"
#include "engines/modes/ProgWord.h"

using vantrel::DiagnosticLog;
using vantrel::ProgEngine;
using vantrel::ProgFunction;
using vantrel::State;
using vantrel::prog::WordSize;

namespace {

struct WordCase {
    WordSize size;
    bool isSigned;
    int base;
    const char* before;
    std::function<void(ProgEngine&)> key;
    const char* after;
};

const auto kEquals = [](ProgEngine& e) { e.calculate(); };
const auto kNot = [](ProgEngine& e) { e.progFunc(ProgFunction::Not); };
const auto kNeg = [](ProgEngine& e) { e.progFunc(ProgFunction::Neg); };
const auto kSigned = [](ProgEngine& e) { e.toggleSigned(); };
const auto base = [](int b) { return [b](ProgEngine& e) { e.setBase(b); }; };
const auto size = [](WordSize s) { return [s](ProgEngine& e) { e.setWordSize(s); }; };

constexpr auto B8 = WordSize::Bits8, B16 = WordSize::Bits16, B32 = WordSize::Bits32, B64 = WordSize::Bits64;

TEST(ProgWord, EveryKeyKeepsTheWord) {
    const WordCase cases[] = {
        // Wrapping at the top of the word, in both views.
        {B8, true, 10, "127+1", kEquals, "-128"},
        {B8, false, 10, "255+1", kEquals, "0"},
        {B16, false, 10, "0-1", kEquals, "65535"},
        {B16, true, 10, "0-1", kEquals, "-1"},
        {B32, true, 10, "2147483647+1", kEquals, "-2147483648"},
        {B32, false, 16, "FFFFFFFF*FFFFFFFF", kEquals, "1"},
        {B64, true, 10, "9223372036854775807+1", kEquals, "-9223372036854775808"},
        {B64, true, 16, "FFFFFFFFFFFFFFFF", kEquals, "FFFFFFFFFFFFFFFF"},  // other bases show the pattern
        {B8, true, 10, "-7/2", kEquals, "-3"},
        {B8, true, 10, "-128*-1", kEquals, "-128"},
        {B8, false, 10, "300", kEquals, "44"},  // a typed number too wide for the word
        // A typed number is computed with as the readouts show it alone: reduced to the word (and in
        // the signed view read as two's complement, with a minus sign written before it).
        {B8, true, 10, "200/2", kEquals, "-28"},
        {B8, true, 10, "2*-200/4", kEquals, "28"},
        {B8, true, 10, "-128/2", kEquals, "-64"},
        {B8, true, 10, "-(128)/2", kEquals, "-64"},
        {B8, false, 10, "300/2", kEquals, "22"},
        {B16, true, 10, "65535%7", kEquals, "-1"},
        {B32, false, 16, "1FFFFFFFF/2", kEquals, "7FFFFFFF"},
        {B64, true, 10, "18446744073709551615/2", kEquals, "0"},
        {B64, true, 10, "-9223372036854775808/2", kEquals, "-4611686018427387904"},
        {B64, false, 10, "36893488147419103231/2", kEquals, "18446744073709551615"},  // the whole value
        // In the signed view a number written in base 2, 8 or 16 is the word's bit pattern, as the
        // display shows it: FF is -1 in 8 bits, and division truncates toward zero.
        {B8, true, 16, "FF÷2", kEquals, "0"},
        {B8, false, 16, "FF÷2", kEquals, "7F"},
        {B8, true, 16, "1FF/2", kEquals, "0"},  // too wide: reduced to the word first, as the display does
        {B16, true, 16, "8000/2", kEquals, "C000"},
        {B64, true, 16, "FFFFFFFFFFFFFFFF/2", kEquals, "0"},
        {B8, true, 8, "377%2", kEquals, "377"},
        {B8, true, 2, "11111110/10", kEquals, "11111111"},
        {B8, true, 16, "-FF/2", kEquals, "0"},
        {B8, true, 16, "F0 NOR 3", kEquals, "C"},
        {B8, true, 16, "FE ROL 1/2", kEquals, "FF"},  // FD, rotated from FE, is -3
        // A negative number the signed view shows is one word: NOR and rotations work on its bits.
        {B8, true, 10, "-5 NOR 3", kEquals, "4"},
        {B8, true, 10, "-5 ROL 1", kEquals, "-9"},
        {B8, true, 10, "-128 ROR 7", kEquals, "1"},
        {B8, true, 16, "-5 ROL 1", kEquals, "F7"},
        {B8, true, 10, "2-5 NOR 3", kEquals, "10"},  // a minus between numbers subtracts
        {B8, false, 10, "-5 NOR 3", kEquals, "8"},   // the unsigned view writes no signs: -(5 NOR 3)
        // >> is arithmetic in the signed view and logical in the unsigned one, within the word.
        {B16, true, 10, "-1 >> 1", kEquals, "-1"},
        {B16, false, 10, "-1 >> 1", kEquals, "32767"},
        {B8, true, 16, "80 >> 7", kEquals, "FF"},
        {B8, false, 16, "80 >> 7", kEquals, "1"},
        {B32, true, 10, "-8 >> 40", kEquals, "-1"},
        {B8, false, 10, "1 << 8", kEquals, "0"},
        // NOT, NEG, NOR and rotations within the word.
        {B8, false, 16, "80 ROL 1", kEquals, "1"},
        {B8, false, 16, "1 ROR 1", kEquals, "80"},
        {B16, false, 16, "8001 ROL 14", kEquals, "18"},  // 20 bits: 4 past the word
        {B8, false, 10, "5 NOR 3", kEquals, "248"},
        {B8, true, 10, "5 NOR 3", kEquals, "-8"},
        {B8, false, 16, "F", kNot, "F0"},
        {B8, true, 10, "0", kNot, "-1"},
        {B16, false, 10, "1", kNeg, "65535"},
        {B16, true, 10, "5", kNeg, "-5"},
        {B16, true, 10, "-5", kNeg, "5"},
        {B8, true, 10, "-128", kNeg, "-128"},
        // Changing the view, the size and the base rewrites the value at once.
        {B8, false, 10, "200", kSigned, "-56"},
        {B8, true, 10, "-56", kSigned, "200"},
        {B64, false, 10, "4660", size(B8), "52"},
        {B32, true, 10, "-1", size(B8), "-1"},
        {B8, true, 10, "-1", size(B16), "-1"},  // a wider signed word keeps the number
        {B8, true, 16, "FF", size(B16), "FFFF"},
        {B8, false, 10, "255", size(B16), "255"},
        {B8, true, 10, "-1", base(16), "FF"},
        {B16, true, 16, "FFFF", base(10), "-1"},
        {B16, true, 16, "FFFF", base(2), "1111111111111111"},
        // Base 2.
        {B64, false, 2, "1010", base(10), "10"},
        {B64, false, 10, "10", base(2), "1010"},
        {B8, false, 2, "1111+1", kEquals, "10000"},
        {B8, true, 2, "10000000 >> 1", kEquals, "11000000"},
        {B64, false, 2, "12", base(10), "0"},  // 2 is no digit of base 2
    };
    for (const WordCase& c : cases) {
        State state;
        DiagnosticLog log;
        ProgEngine engine(state, log);
        state.wordSize = c.size;
        state.signedView = c.isSigned;
        state.base = c.base;
        state.input = c.before;
        c.key(engine);
        EXPECT_EQ(state.input, c.after) << c.before << " in base " << c.base << ", "
                                        << vantrel::prog::bitCount(c.size) << (c.isSigned ? " signed" : " unsigned");
    }
}

TEST(ProgWord, BitsAboveTheWordAreInert) {
    State state;
    state.mode = vantrel::Mode::Programmer;
    DiagnosticLog log;
    ProgEngine engine(state, log);
    engine.setWordSize(WordSize::Bits8);
    engine.toggleBit({8});
    EXPECT_EQ(state.input, "0");
    engine.toggleBit({7});
    EXPECT_EQ(state.input, "128");
    EXPECT_EQ(engine.view().wordBits, 8);
    EXPECT_EQ(engine.view().bits, std::string(56, '0') + "10000000");
}

TEST(ProgWord, TheDefaultViewKeepsEveryDigitThroughABaseChange) {
    State state;
    DiagnosticLog log;
    ProgEngine engine(state, log);
    state.input = "99999999999999999999";
    engine.setBase(16);
    EXPECT_EQ(state.input, "56BC75E2D630FFFFF");
    state.wordSize = WordSize::Bits32;
    engine.setBase(10);
    EXPECT_EQ(state.input, "1661992959");  // other words keep their own bits only
}

}  // namespace
