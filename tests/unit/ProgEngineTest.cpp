// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/ProgEngine.h"

#include <gtest/gtest.h>

#include "tests/TestNames.h"

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "engines/modes/ProgCalculation.h"
#include "engines/text/ProgNumbers.h"
#include "ui/Actions.h"
#include "ui/Overloaded.h"
#include "ui/PageNames.h"

using vantrel::BitIndex;
using vantrel::CharMode;
using vantrel::FlipSize;
using vantrel::ProgFunction;
using vantrel::DiagnosticLog;
using vantrel::ProgEngine;
using vantrel::State;
namespace prog = vantrel::prog;

namespace {

// The engine keeps the state and log it is built from. They are declared before it, so, by member
// order, they exist when the engine is constructed.
struct ProgFixture : ::testing::Test {
    State state;
    DiagnosticLog log;
    ProgEngine engine{state, log};

    // Writes the entry and base directly, bypassing the engine. The view is therefore not
    // refreshed until an engine call runs.
    void enter(std::string input, int base) {
        state.input = std::move(input);
        state.base = base;
    }
};

// The keys a row presses: a base button, a function key, a flip key or "=".
struct Base {
    // Wraps the base in its own type, so the variant can tell a base button from the other keys.
    int base;
};
// Tag for the "=" key, which press maps to calculate.
struct Equals {};
constexpr Equals kEquals;
using ProgKey = std::variant<Base, ProgFunction, FlipSize, Equals>;

// One key press on a given entry, and the entry it leaves.
struct KeyCase {
    // The key, the base the entry is written in, the entry before the press and the entry expected
    // after it.
    ProgKey key;
    int base;
    const char* before;
    const char* after;
};

// Sends each alternative of the variant to the engine method that its key runs.
void press(ProgEngine& engine, const KeyCase& k) {
    std::visit(vantrel::Overloaded{
                   [&](Base b) { engine.setBase(b.base); },
                   [&](ProgFunction function) { engine.progFunc(function); },
                   [&](FlipSize size) { engine.flipBytes(size); },
                   [&](Equals) { engine.calculate(); },
               },
               k.key);
}

// The key as the page's action names it: `progFunc "not"`.
std::string keyText(const ProgKey& key) {
    using vantrel::Action;
    using vantrel::ActionName;
    // Builds the Action the page would send for the key and describes it. "=" is CalculateProg
    // with no payload. The text names failing rows and the generated test cases.
    return std::visit(vantrel::Overloaded{
                          [](Base b) { return describeAction(Action{ActionName::SetBase, b.base}); },
                          [](ProgFunction f) { return describeAction(Action{ActionName::ProgFunc, f}); },
                          [](FlipSize size) { return describeAction(Action{ActionName::FlipBytes, size}); },
                          [](Equals) { return describeAction(Action{ActionName::CalculateProg, {}}); },
                      },
                      key);
}

// Each row runs on a fresh fixture. NOT and NEG write 64-bit results: NOT 5 is 2^64 - 1 - 5 =
// 18446744073709551610, and NEG FF is 2^64 - 255 = FFFFFFFFFFFFFF01. Two-operand keys only append
// their operator text. The byte flip reverses the bits within each byte (12 34 becomes 48 2C; 1
// becomes 128). The word flip swaps the two bytes of each 16-bit word (1234 becomes 3412; 1
// becomes 256). "3+05" fails in base 10 but gives 8 in base 16, where runsToDecimal writes 05 as
// 5.
const KeyCase kKeyCases[] = {
    // One example per key.
    {Base{16}, 10, "255", "FF"},
    {Base{8}, 10, "255", "377"},
    {ProgFunction::Not, 16, "FF", "FFFFFFFFFFFFFF00"},
    {ProgFunction::Not, 10, "5", "18446744073709551610"},
    {ProgFunction::Neg, 16, "FF", "FFFFFFFFFFFFFF01"},
    {ProgFunction::Neg, 10, "5", "18446744073709551611"},
    {ProgFunction::Nor, 10, "5", "5 NOR "},
    {ProgFunction::Shl, 10, "5", "5 << "},
    {ProgFunction::Shr, 10, "40", "40 >> "},
    {ProgFunction::Rol, 10, "5", "5 ROL "},
    {ProgFunction::Ror, 10, "5", "5 ROR "},
    {FlipSize::Byte, 16, "1234", "482C"},
    {FlipSize::Word, 16, "1234", "3412"},
    {FlipSize::Byte, 10, "1", "128"},
    {FlipSize::Word, 10, "1", "256"},
    {kEquals, 10, "5 << 3", "40"},
    {kEquals, 10, "5 NOR 3", "18446744073709551608"},
    {kEquals, 16, "A NOR B", "FFFFFFFFFFFFFFF4"},
    {kEquals, 10, "12&10", "8"},
    {kEquals, 10, "12|3", "15"},
    {kEquals, 10, "12^10", "6"},
    {kEquals, 10, "7%3", "1"},
    {kEquals, 10, "7/2", "3"},
    {kEquals, 10, "-7/2", "18446744073709551613"},
    {kEquals, 8, "17+1", "20"},
    {kEquals, 10, "1 << 31", "2147483648"},
    {kEquals, 10, "5+", "Error"},
    {kEquals, 10, "6\u00D77", "42"},
    {kEquals, 10, "7\u00F72", "3"},

    // The one-operand keys see the leading run's low 64 bits only; the rest of the entry is lost.
    {ProgFunction::Not, 16, "0", "FFFFFFFFFFFFFFFF"},
    {ProgFunction::Not, 10, "0", "18446744073709551615"},
    {ProgFunction::Neg, 10, "0", "0"},
    {ProgFunction::Not, 10, "5+3", "18446744073709551610"},
    {ProgFunction::Neg, 16, "10000000000000001", "FFFFFFFFFFFFFFFF"},
    {FlipSize::Word, 16, "AB00000000000000FF+1", "FF00"},
    {ProgFunction::Nor, 10, "Error", "Error NOR "},
    {ProgFunction::Shl, 10, "0", "0 << "},

    // Base changes read in the old base and write the whole value, never reduced to 64 bits.
    {Base{10}, 10, "5+3", "5"},
    {Base{10}, 10, "007", "7"},
    {Base{10}, 16, "100", "256"},
    {Base{16}, 10, "99999999999999999999", "56BC75E2D630FFFFF"},
    {Base{10}, 16, "ff", "255"},
    {Base{8}, 16, "Error", "16"},
    {Base{16}, 8, "19", "0"},
    {Base{16}, 10, "(5+3)", "0"},
    {Base{9}, 10, "255", "255"},  // not a base: ignored

    // Step by step through the calculation: bases, NOR, exact values, 64-bit bit operators, 2^64.
    {kEquals, 10, "3+05", "Error"},
    {kEquals, 16, "3+05", "8"},
    {kEquals, 16, "7.A*2", "E"},
    {kEquals, 10, "1 NOR 2 NOR 3", "Error"},
    {kEquals, 10, "1 NOR 2 + 3 NOR 4", "18446744073709551604"},
    {kEquals, 10, "2 + 1 NOR 2", "18446744073709551614"},
    {kEquals, 10, "5 nor\t3", "18446744073709551608"},
    {kEquals, 10, "(5) NOR 3", "Error"},
    {kEquals, 16, "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"},
    {kEquals, 16, "7FFFFFFFFFFFFFFF", "7FFFFFFFFFFFFFFF"},
    {kEquals, 16, "FFFFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"},  // the low 64 bits
    {kEquals, 16, "FFFFFFFF|0", "FFFFFFFF"},
    {kEquals, 16, "FFFFFFFF+0", "FFFFFFFF"},
    {kEquals, 16, "1<<1F", "80000000"},
    {kEquals, 16, "1 << 20", "100000000"},
    {kEquals, 16, "100000000 NOR 0", "FFFFFFFEFFFFFFFF"},
    {kEquals, 10, "Error", "Error"},
    {kEquals, 16, "Error", "Error"},
    {kEquals, 8, "Error", "Error"},
    {kEquals, 10, "Error << 5", "0"},
    {kEquals, 8, "19+1", "2"},     // an octal run counts as its leading octal digits
    {kEquals, 8, "8+1", "Error"},  // no octal digit: NaN
    {kEquals, 8, "8|1", "1"},      // NaN counts as 0 in a bit operator
    {kEquals, 10, "1/0", "Error"},
    {kEquals, 10, "0/0", "Error"},
    {kEquals, 10, "-1", "18446744073709551615"},
    {kEquals, 10, "1e19", "10000000000000000000"},
    {kEquals, 10, "1e30", "5076944270305263616"},  // 10^30 modulo 2^64
    {kEquals, 10, "-0.5", "0"},

    // Rotations are 64-bit: the left operand's low 64 bits by the right operand modulo 64.
    {kEquals, 10, "5 ROL 3", "40"},
    {kEquals, 10, "5 ROR 1", "9223372036854775810"},
    {kEquals, 10, "1 ROL 64", "1"},
    {kEquals, 10, "1 ROL 65", "2"},
    {kEquals, 10, "1 ROR 0", "1"},
    {kEquals, 16, "8000000000000000 ROL 1", "1"},
    {kEquals, 16, "FFFFFFFFFFFFFFFF ROL 4", "FFFFFFFFFFFFFFFF"},
    {kEquals, 16, "10000000000000001 ROR 4", "1000000000000000"},
    {kEquals, 8, "7 rol 1", "16"},
    {kEquals, 10, " 1 ROL 2 ROL 3 ", "32"},
    {kEquals, 10, "2 + 1 ROL 2", "6"},
    {kEquals, 10, "5 ROR 1 + 0", "9223372036854775810"},  // exact inside arithmetic too
    {kEquals, 10, "1 ROL 2 NOR 0", "18446744073709551611"},
    {kEquals, 10, "(1) ROL 2", "Error"},
    {kEquals, 10, "1.5 ROL 2", "Error"},
    {kEquals, 10, "1 ROL 2.5", "Error"},
    {kEquals, 10, "5 ROL ", "Error"},
    {kEquals, 8, "9 ROL 1", "Error"},
};

// Joins the fixture with a KeyCase parameter, so each table row gets its own state, log and
// engine.
class ProgKeys : public ProgFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ProgKeys, LeavesTheEntry) {
    const KeyCase& k = GetParam();
    enter(k.before, k.base);
    press(engine, k);
    // Only the entry is compared; the row's key text, entry and base go into the failure message.
    EXPECT_EQ(state.input, k.after) << keyText(k.key) << " on " << k.before << " in base " << k.base;
}

// Each generated case is named from the key's text, the base and the starting entry.
INSTANTIATE_TEST_SUITE_P(Table, ProgKeys, ::testing::ValuesIn(kKeyCases),
                         NAME_CASES_BY(keyText(c.key), "base", std::to_string(c.base), c.before));

// Reading the entry: the leading run in the base, whole or not at all.
TEST(ProgNumbers, ReadsTheLeadingRunOrZero) {
    // The run is the leading stretch of hex-digit characters, upper or lower case. It reads whole
    // only when every one of them is a digit of the base, and reads 0 otherwise. So "1A" in base
    // 10 and "19" in base 8 read 0, not 1. A sign, paren or leading space also gives 0. "Error"
    // reads 14 in base 16 because its run is just "E".
    struct Case {
        const char* entry;
        int base;
        unsigned long long value;
    };
    const Case cases[] = {
        {"7.5", 10, 7},    {"5 NOR 3", 10, 5}, {"-5", 10, 0},   {"(5+3)", 10, 0},   {" 5", 10, 0},
        {"1A", 10, 0},     {"1A", 16, 26},     {"1a", 16, 26},  {"19", 8, 0},       {"17", 8, 15},
        {"Error", 16, 14}, {"Error", 10, 0},   {"Error", 8, 0}, {"000FF", 16, 255}, {"", 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prog::readLow64(c.entry, c.base), c.value) << c.entry << " in base " << c.base;
        // The exact reader must give the same values, compared through their decimal text.
        EXPECT_EQ(prog::readValue(c.entry, c.base), mpz_class(std::to_string(c.value)))
            << c.entry << " in base " << c.base;
    }
}

TEST(ProgNumbers, LowBitsAgreeWithTheExactValue) {
    // 300 nines exceed 64 bits in both base 10 and base 16. Base 8 uses sevens instead, since a
    // nine would make the run read 0. The "+1" lies outside the leading run and is ignored.
    const std::string big = std::string(300, '9') + "+1";
    for (int base : {8, 10, 16}) {
        const std::string entry = base == 8 ? std::string(300, '7') : big;
        mpz_class low = prog::readValue(entry, base);
        // Reduces the exact value modulo 2^64, rounding toward minus infinity, so it can be
        // compared with readLow64.
        mpz_fdiv_r_2exp(low.get_mpz_t(), low.get_mpz_t(), 64);
        EXPECT_EQ(mpz_class(std::to_string(prog::readLow64(entry, base))), low) << base;
    }
}

TEST(ProgNumbers, NearestDoubleRoundsHalfToEven) {
    struct Case {
        const char* hex;
        double expected;
    };
    // From 2^53 upward, adjacent doubles are at least 2 apart. An odd integer there lies exactly
    // halfway between two doubles, which tests the tie rule.
    const double two53 = 9007199254740992.0;
    const Case cases[] = {
        {"20000000000001", two53},                     // 2^53 + 1: tie, down to even
        {"20000000000003", two53 + 4},                 // 2^53 + 3: tie, up to even
        {"40000000000002", two53 * 2},                 // 2^54 + 2: tie, down to even
        {"40000000000003", two53 * 2 + 4},             // above the tie
        {"FFFFFFFFFFFFFFFF", 18446744073709551616.0},  // rounds up across a power of two
        {"1FFFFFFFFFFFFF", two53 - 1},                 // exact
        {"0", 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(prog::nearestDouble(mpz_class(c.hex, 16)), c.expected) << c.hex;
    // 2^1024 is beyond the largest finite double. 2^1024 - 2^971 is the largest finite double
    // itself, and anything from halfway above it rounds to infinity.
    const mpz_class huge = mpz_class(1) << 1024;
    EXPECT_EQ(prog::nearestDouble(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(prog::nearestDouble(huge - 1), std::numeric_limits<double>::infinity());  // rounds past the top
    EXPECT_EQ(prog::nearestDouble((mpz_class(1) << 1024) - (mpz_class(1) << 971)),
              std::numeric_limits<double>::max());
}

// The value is truncated toward zero, then taken modulo 2^64. For example, -9.5 becomes -9, then
// 2^64 - 9 = 18446744073709551607. -(3·2^64) - 8192 reduces to 2^64 - 8192. The double 1e300 is an
// integer multiple of 2^64, so it reduces to 0.
TEST(ProgCalculation, ReducesTruncatedResultsModulo2To64) {
    struct Case {
        mpq_class value;
        unsigned long long expected;
    };
    const Case cases[] = {
        {-1.0, 18446744073709551615ull},
        {18446744073709551616.0, 0},
        {-0.0, 0},
        {9.5, 9},
        {-9.5, 18446744073709551607ull},
        {9223372036854775808.0, 9223372036854775808ull},
        {-9223372036854775808.0, 9223372036854775808ull},
        {1.5e19, 15000000000000000000ull},
        {1e300, 0},
        {-18446744073709551616.0 * 3 - 8192, 18446744073709543424ull},
        {mpq_class(-7, 2), 18446744073709551613ull},
        {mpq_class(7, 2), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(prog::reduceToUint64(c.value), c.expected) << c.value;
}

// runsToDecimal rewrites each run in the base into decimal. The digits after a point are converted
// as a separate run, so "7.A" becomes "7.10". In base 8 the run 19 keeps its leading octal digit
// and becomes 1, while 8, with no octal digit, becomes NaN. Names such as x are left alone.
TEST(ProgCalculation, RewritesIntoTheExpressionLanguage) {
    struct Case {
        const char* text;
        int base;
        const char* expected;
    };
    const Case decimal[] = {
        {"A NOR B", 16, "10 NOR 11"},
        {"7.A*2", 16, "7.10*2"},
        {"3+05", 16, "3+5"},
        {"19+8", 8, "1+NaN"},
        {"FFFFFFFFFFFFFFFFFF", 16, "4722366482869645213695"},
        {"x << 1F", 16, "x << 31"},
    };
    for (const Case& c : decimal) EXPECT_EQ(prog::runsToDecimal(c.text, c.base), c.expected) << c.text;

    // rewriteNor rewrites only the first NOR, matched in any case and with whitespace (a no-break
    // space counts) on both sides. Its operands are the digit runs next to it, so "1.5 NOR 3" uses
    // the 5. Without the spaces, or as part of a longer word, the text is left unchanged.
    const Case nor[] = {
        {"5 NOR 3", 10, "~(5 | 3)"},
        {"1 NOR 2 NOR 3", 10, "~(1 | 2) NOR 3"},
        {"12  Nor\u00A034+1", 10, "~(12 | 34)+1"},
        {"1.5 NOR 3", 10, "1.~(5 | 3)"},
        {"5NOR 3", 10, "5NOR 3"},
        {"5 NORM 3", 10, "5 NORM 3"},
    };
    for (const Case& c : nor) EXPECT_EQ(prog::rewriteNor(c.text), c.expected) << c.text;
}

TEST(ProgCalculation, HugeEntriesFailInsteadOfHanging) {
    // 20000 digits are beyond the size bound in base 10 and base 16 alike. 100000 open parentheses
    // must also end in "Error", not in a hang.
    const std::string digits(20000, '9');
    DiagnosticLog log;
    for (int base : {10, 16}) {
        State state;
        state.input = digits;
        state.base = base;
        ProgEngine engine(state, log);
        engine.calculate();  // beyond the size bound
        EXPECT_EQ(state.input, "Error") << base;
    }
    const std::string deep = std::string(100000, '(') + "1";
    State state;
    state.input = deep;
    ProgEngine engine(state, log);
    engine.calculate();
    EXPECT_EQ(state.input, "Error");
}

TEST_F(ProgFixture, FailedCalculationWritesOneDiagnosticLine) {
    // take returns the lines and empties the log, so the next failure again leaves exactly one
    // line.
    enter("5+", 10);
    engine.calculate();
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    // rfind from position 0 checks for a prefix.
    EXPECT_EQ(lines[0].rfind("Prog calc error: ", 0), 0u) << lines[0];

    enter("0/0", 10);
    engine.calculate();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("division by zero"), std::string::npos) << log.lines()[0];
    // Clearing here lets the successful calculation below prove that it logs nothing.
    log.take();

    enter("5+3", 10);
    engine.calculate();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ProgFixture, StartsAsThePageDoes) {
    // Before any call, the view marks base 10 and disables the letter keys. It shows the bit
    // readout as 64 zeros and hides an empty character readout.
    const auto& v = engine.view();
    EXPECT_EQ(progActiveControlIds(v), std::vector<std::string_view>{"btnBase10"});
    EXPECT_TRUE(v.hexDisabled);
    EXPECT_FALSE(v.binaryHidden);
    EXPECT_EQ(v.bits, std::string(64, '0'));
    EXPECT_TRUE(v.charHidden);
    EXPECT_EQ(v.charText, "");
}

// The letter keys are enabled only in base 16.
TEST_F(ProgFixture, BaseButtonsMarkTheBaseAndGateTheLetterKeys) {
    engine.setBase(16);
    EXPECT_EQ(progActiveControlIds(engine.view()), std::vector<std::string_view>{"btnBase16"});
    EXPECT_FALSE(engine.view().hexDisabled);
    EXPECT_EQ(state.base, 16);
    engine.setBase(8);
    EXPECT_EQ(progActiveControlIds(engine.view()), std::vector<std::string_view>{"btnBase8"});
    EXPECT_TRUE(engine.view().hexDisabled);
    engine.setBase(10);
    EXPECT_EQ(progActiveControlIds(engine.view()), std::vector<std::string_view>{"btnBase10"});
    EXPECT_TRUE(engine.view().hexDisabled);
}

TEST_F(ProgFixture, CharacterButtonsToggleAndMarkTheirMode) {
    // Choosing a character mode both sets state.charMode and fills the readout from the current
    // entry: 65 is 'A'.
    enter("65", 10);
    engine.setCharMode(CharMode::Ascii);
    EXPECT_EQ(state.charMode, CharMode::Ascii);
    EXPECT_EQ(engine.view().charText, "ASCII: 'A'");
    EXPECT_FALSE(engine.view().charHidden);
    EXPECT_EQ(progActiveControlIds(engine.view()),
              (std::vector<std::string_view>{"btnCharAscii", "btnBase10"}));

    engine.setCharMode(CharMode::Unicode);
    EXPECT_EQ(engine.view().charText, "U+0041 : 'A'");
    EXPECT_EQ(progActiveControlIds(engine.view()),
              (std::vector<std::string_view>{"btnCharUnicode", "btnBase10"}));

    // Pressing the lit button again turns the mode off.
    engine.setCharMode(CharMode::Unicode);  // the lit button again: off
    EXPECT_EQ(state.charMode, CharMode::None);
    EXPECT_TRUE(engine.view().charHidden);
    EXPECT_EQ(engine.view().charText, "");
    EXPECT_EQ(progActiveControlIds(engine.view()), std::vector<std::string_view>{"btnBase10"});

    // Choosing None when it is already None leaves it None.
    engine.setCharMode(CharMode::None);
    EXPECT_EQ(state.charMode, CharMode::None);
}

TEST_F(ProgFixture, BinaryButtonShowsAndHidesTheBitReadout) {
    // The binary mark appears only once applyBinaryVisibility has applied state.showBinary to the
    // view. The starting view has the readout shown but no mark.
    engine.applyBinaryVisibility();  // entering the mode with the readout shown
    EXPECT_EQ(progActiveControlIds(engine.view()),
              (std::vector<std::string_view>{"btnToggleBin", "btnBase10"}));
    engine.toggleBinary();
    EXPECT_FALSE(state.showBinary);
    EXPECT_TRUE(engine.view().binaryHidden);
    EXPECT_EQ(progActiveControlIds(engine.view()), std::vector<std::string_view>{"btnBase10"});

    // updateSubDisplays rebuilds the bits even while the readout is hidden.
    enter("255", 10);  // the hidden readout is still rebuilt
    engine.updateSubDisplays();
    EXPECT_EQ(engine.view().bits.substr(56), "11111111");
    engine.toggleBinary();
    EXPECT_FALSE(engine.view().binaryHidden);
}

TEST_F(ProgFixture, BitReadoutShowsTheLow64BitsInTwoRows) {
    // bits lists bit 63 first. bitRow(0) is bits 63 to 32 and bitRow(1) is bits 31 to 0; a row
    // past the second is empty.
    enter("65", 10);
    engine.updateSubDisplays();
    const auto& v = engine.view();
    ASSERT_EQ(v.bits.size(), 64u);
    EXPECT_EQ(v.bits.substr(56), "01000001");
    EXPECT_EQ(v.bitRow(0), std::string(32, '0'));
    EXPECT_EQ(v.bitRow(1), "00000000000000000000000001000001");
    EXPECT_EQ(v.bitRow(2), "");

    // 0x18000000000000001 needs 65 bits. The readout drops the top bit and shows
    // 0x8000000000000001.
    enter("18000000000000001", 16);  // 65 bits: bit 64 is not shown
    engine.updateSubDisplays();
    EXPECT_EQ(engine.view().bits, "1" + std::string(62, '0') + "1");
}

TEST_F(ProgFixture, BitCellsToggleTheirBit) {
    // Clicks count only in Programming mode with the readout shown, so the mode is set first. Bit
    // 0 is the least significant bit: bit 1 on 5 (101) gives 111, which is 7.
    state.mode = vantrel::Mode::Programmer;
    const struct {
        int base;
        const char* before;
        int bit;
        const char* after;
    } cases[] = {
        {16, "0", 63, "8000000000000000"},
        {16, "8000000000000000", 63, "0"},
        {10, "0", 0, "1"},
        {10, "5+3", 1, "7"},                // like NOT: the rest of the entry is dropped
        {16, "10000000000000001", 0, "0"},  // the low 64 bits only
        {8, "Error", 3, "10"},              // "Error" reads 0 outside base 16
        {16, "FF", 64, "FF"},               // not a bit: ignored
        {16, "FF", -1, "FF"},
    };
    for (const auto& c : cases) {
        enter(c.before, c.base);
        engine.toggleBit(BitIndex{c.bit});
        EXPECT_EQ(state.input, c.after) << c.bit << " on " << c.before << " in base " << c.base;
    }
    enter("0", 10);
    engine.toggleBit(BitIndex{62});
    // Bit 62 on 0 gives 2^62 = 4611686018427387904. The last checks expect that entry to stay
    // unchanged.
    EXPECT_EQ(engine.view().bits, "01" + std::string(62, '0'));  // the readout follows

    engine.toggleBinary();  // a hidden readout takes no clicks
    engine.toggleBit(BitIndex{0});
    EXPECT_EQ(state.input, "4611686018427387904");
    engine.toggleBinary();
    state.mode = vantrel::Mode::Basic;  // nor outside Programming mode, where it is not shown
    engine.toggleBit(BitIndex{0});
    EXPECT_EQ(state.input, "4611686018427387904");
}

TEST(ProgReadouts, LabelsNameTheBitUnderThem) {
    // A label's position counts digits from the left across both 32-digit rows, so its text is 63
    // minus that position.
    for (const auto& label : prog::kBitLabels) {
        EXPECT_EQ(std::string(label.text), std::to_string(63 - label.position));
        // A label at a row's last digit ends there; the others start at their digit.
        const bool lastInRow = label.position % 32 == 31;
        EXPECT_EQ(label.align == prog::BitLabelAlign::Right, lastInRow) << label.text;
    }
}

TEST(ProgReadouts, CharacterReadoutUsesTheLow21Bits) {
    // Only the low 21 bits are used: 0x200041 and 0xFFFFFFFFFFE00041 both reduce to 0x41. ASCII
    // shows only codes 32 to 126. Unicode shows U+ with at least four hex digits and marks
    // surrogates with the escaped replacement character. 0x110000 fits in 21 bits but is past the
    // last code point, so both modes mark it.
    struct Case {
        CharMode mode;
        unsigned long long value;
        std::string text;
    };
    const Case cases[] = {
        {CharMode::Ascii, 65, "ASCII: 'A'"},
        {CharMode::Ascii, 32, "ASCII: ' '"},
        {CharMode::Ascii, 126, "ASCII: '~'"},
        {CharMode::Ascii, 31, "ASCII: [Control/Invalid]"},
        {CharMode::Ascii, 127, "ASCII: [Control/Invalid]"},
        {CharMode::Ascii, 0x200041, "ASCII: 'A'"},
        {CharMode::Ascii, 0x110000, "ASCII: [Control/Invalid]"},
        {CharMode::Unicode, 65, "U+0041 : 'A'"},
        {CharMode::Unicode, 10, "U+000A : '\n'"},
        {CharMode::Unicode, 0, std::string("U+0000 : '\0'", 12)},
        {CharMode::Unicode, 0xE9, "U+00E9 : '\u00E9'"},
        {CharMode::Unicode, 0x1F600, "U+1F600 : '\U0001F600'"},
        {CharMode::Unicode, 0x10FFFF, "U+10FFFF : '\xF4\x8F\xBF\xBF'"},
        {CharMode::Unicode, 0xD800, "U+D800 : '\uFFFD'"},
        {CharMode::Unicode, 0x110000, "Unicode: [Invalid]"},
        {CharMode::Unicode, 0xFFFFFFFFFFE00041ull, "U+0041 : 'A'"},
        {CharMode::None, 65, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(prog::characterText(c.mode, c.value), c.text) << c.value;
}

TEST_F(ProgFixture, ReadoutsFollowEveryOperation) {
    // The character mode is set before the entry, so the later base change is what refreshes the
    // readout: 41 in base 16 becomes 65. NOT then gives 2^64 - 66, whose low byte is BE. The word
    // flip swaps only the low word's bytes. Calculating "Error" in base 16 leaves "Error", but the
    // readout shows the 14 it reads as.
    engine.setCharMode(CharMode::Ascii);
    enter("41", 16);
    engine.setBase(10);
    EXPECT_EQ(engine.view().charText, "ASCII: 'A'");
    engine.progFunc(ProgFunction::Not);
    EXPECT_EQ(engine.view().bits, std::string(57, '1') + "0111110");
    engine.flipBytes(FlipSize::Word);
    EXPECT_EQ(engine.view().bits.substr(48), "1011111011111111");  // FFBE -> BEFF
    enter("Error", 16);                                            // the readouts show what "Error" reads as
    engine.calculate();
    EXPECT_EQ(engine.view().bits.substr(60), "1110");
}

}  // namespace
