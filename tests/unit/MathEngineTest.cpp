// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/MathEngine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace vantrel;

namespace {

// The engine is declared after state and history, so both are constructed before the engine is
// built from them.
struct Calculator {
    State state;
    HistoryList history;
    MathEngine engine{state, history};

    // Passes each value to engine.append in order and returns *this, so a test can chain calls
    // such as calc.entry("0").keys({"*", "5"}).
    Calculator& keys(std::initializer_list<const char*> values) {
        for (const char* v : values) engine.append(v);
        return *this;
    }
    // Writes state.input directly, without going through append, to set up a starting entry such
    // as "Error" or "12".
    Calculator& entry(const std::string& text) {
        state.input = text;
        return *this;
    }
};

}  // namespace

TEST(MathEngine, AppendBuildsTheEntry) {
    struct Case {
        std::initializer_list<const char*> keys;
        const char* start;
        const char* expected;
    };
    // From "0", a digit, a constant or "-" replaces the zero ("7*6", "-5"), while "*" and "<<"
    // keep it ("0*5", "0<<"). From "Error", "." and "**" start again from "0", and "7" replaces
    // the failure.
    const Case cases[] = {
        {{"7", "*", "6"}, "0", "7*6"}, {{"0"}, "0", "0"},
        {{"00"}, "0", "00"},           {{"."}, "0", "0."},
        {{"*", "5"}, "0", "0*5"},      {{"-", "5"}, "0", "-5"},
        {{"Math.PI"}, "0", "Math.PI"}, {{"("}, "0", "("},
        {{"FF"}, "0", "FF"},           {{"E", "3"}, "5", "5E3"},
        {{"<<"}, "0", "0<<"},          {{"."}, "Error", "0."},
        {{"7"}, "Error", "7"},         {{"Math.E"}, "Error", "Math.E"},
        {{"**"}, "Error", "0**"},      {{"5"}, "12", "125"},
    };
    // Each case gets a fresh Calculator, so no entry or history carries over from the previous
    // one.
    for (const auto& c : cases) {
        Calculator calc;
        calc.entry(c.start).keys(c.keys);
        EXPECT_EQ(calc.state.input, c.expected) << c.start;
    }
}

TEST(MathEngine, BackspaceNeverLeavesAnEmptyEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {"Error", "0"}, {"7", "0"}, {"0", "0"},       {"Math.PI", "0"},
        {"12", "1"},    {"-", "0"}, {"1\u00D7", "1"}, {"\u03C0", "0"},
        // A name is one sign on the display, and goes whole.
        {"2Math.PI", "2"}, {"2**", "2"}, {"1+Math.random()", "1+"}, {"Math.asin(", "0"}, {"2*sind(", "2*"},
    };
    for (const auto& [start, expected] : cases) {
        Calculator calc;
        calc.entry(start).engine.backspace();
        EXPECT_EQ(calc.state.input, expected) << start;
    }
    // In Programmer mode "**" counts as two signs, so one backspace removes only one "*", unlike
    // the first table, where "2**" loses both.
    Calculator programming;
    programming.state.mode = Mode::Programmer;
    programming.entry("2**").engine.backspace();  // shown there as "××", two signs
    EXPECT_EQ(programming.state.input, "2*");
}

TEST(MathEngine, ToggleSign) {
    // The entry is evaluated and the negated result is written back at full precision: "5-3" gives
    // "-2" and "1/3" gives "-0.3333333333333333". An unfinished entry such as "5+" gives "Error",
    // and "0" stays "0".
    const std::pair<const char*, const char*> cases[] = {
        {"5-3", "-2"},      {"7%4", "-3"},        {"1/3", "-0.3333333333333333"},
        {"0/0", "NaN"},     {"1/0", "-Infinity"}, {"0.0", "0"},
        {"50%", "Error"},   {"5+", "Error"},      {"0", "0"},
        {"Error", "Error"}, {"-2", "2"},          {"123456789012345", "-123456789012345"},
    };
    for (const auto& [start, expected] : cases) {
        Calculator calc;
        calc.entry(start).engine.toggleSign();
        EXPECT_EQ(calc.state.input, expected) << start;
        // Toggling the sign never adds to history, in any of these cases.
        EXPECT_EQ(calc.history.size(), 0u);
    }
}

TEST(MathEngine, ScientificFunctions) {
    struct Case {
        const char* entry;
        const char* functionTemplate;
        const char* expected;
    };
    // The entry stands in for x in the template, and results are shortened to ten significant
    // digits: the square root of 2 gives "1.414213562", and 10**12 switches to the exponent form
    // "1.000000000e+12".
    const Case cases[] = {
        {"9", "x**2", "81"},
        {"-3", "x**2", "9"},
        {"50%", "x**2", "0.25"},
        {"2", "Math.sqrt(x)", "1.414213562"},
        {"1", "Math.exp(x)", "2.718281828"},
        {"12", "10**x", "1.000000000e+12"},
        {"(Math.PI)", "Math.sin(x)", "1.224646799e-16"},
        {"0", "Math.log(x)", "Error"},
        {"0", "1/x", "Error"},
        {"5+", "x**3", "Error"},
        {"Error", "x**2", "Error"},
        {"1/0", "1/x", "Error"},
        {"27", "Math.cbrt(x)", "3"},
        {"100", "Math.log10(x)", "2"},
        {"0", "Math.cosh(x)", "1"},
    };
    for (const auto& c : cases) {
        Calculator calc;
        calc.entry(c.entry).engine.sciFunc(c.functionTemplate);
        EXPECT_EQ(calc.state.input, c.expected) << c.entry << " " << c.functionTemplate;
        // Every key that computes logs what it computed, unless it failed.
        EXPECT_EQ(calc.history.size(), c.expected == std::string("Error") ? 0u : 1u);
    }
}

// Each row fixes the shown result and, when the entry succeeds, the raw history text "entry =
// result"; a failing entry shows "Error" and logs nothing.
TEST(MathEngine, CalculateShortensAndLogs) {
    struct Case {
        const char* entry;
        const char* expected;
        const char* logged;  // nullptr: nothing logged
    };
    // Long results are shortened: "2/3" gives "0.6666666667", and "123456789*10000" gives
    // "1.234568e+12", while "123456789012" is kept whole. A dangling operator is dropped, as in
    // "9+" giving "9".
    const Case cases[] = {
        {"7*6", "42", "7*6 = 42"},
        {"0.1+0.2", "0.3", "0.1+0.2 = 0.3"},
        {"2/3", "0.6666666667", "2/3 = 0.6666666667"},
        {"5%3", "0.004985044865", "5%3 = 0.004985044865"},
        {"123456789*10000", "1.234568e+12", "123456789*10000 = 1.234568e+12"},
        {"-123456789012", "-1.234568e+11", "-123456789012 = -1.234568e+11"},
        {"123456789012", "123456789012", "123456789012 = 123456789012"},
        {"1234567890.25", "1234567890", "1234567890.25 = 1234567890"},
        {"12345678901.5", "1.234567890e+10", "12345678901.5 = 1.234567890e+10"},
        {"0", "0", "0 = 0"},
        {"50%", "0.5", "50% = 0.5"},
        {"200*10%", "20", "200*10% = 20"},
        {"50%+10", "10.5", "50%+10 = 10.5"},
        {"10%%", "0.001", "10%% = 0.001"},
        {"9+", "9", "9+ = 9"},
        {"5**", "5", "5** = 5"},
        {"5*-+", "5", "5*-+ = 5"},
        {"Math.PI", "3.141592654", "Math.PI = 3.141592654"},
        {"(-5)**2", "25", "(-5)**2 = 25"},
        {"1e21", "1e+21", "1e21 = 1e+21"},
        {"1/0", "Error", nullptr},
        {"0Math.PI", "Error", nullptr},
        {"Error", "Error", nullptr},
        {"1+05", "Error", nullptr},
        {"-5**2", "Error", nullptr},
        {"8//2", "Error", nullptr},
        {"5--3", "Error", nullptr},
        {"+", "Error", nullptr},
    };
    for (const auto& c : cases) {
        Calculator calc;
        calc.entry(c.entry).engine.calculate();
        EXPECT_EQ(calc.state.input, c.expected) << c.entry;
        if (c.logged) {
            ASSERT_EQ(calc.history.size(), 1u) << c.entry;
            EXPECT_EQ(calc.history.entries()[0].raw, c.logged);
        } else {
            EXPECT_EQ(calc.history.size(), 0u) << c.entry;
        }
    }
}

TEST(MathEngine, KeySequencesAcrossOperations) {
    Calculator calc;
    // Math.PI appended first replaces the starting "0"; calculate then logs the first history
    // entry.
    calc.keys({"Math.PI"}).engine.calculate();  // a constant opens a fresh entry
    EXPECT_EQ(calc.state.input, "3.141592654");

    calc.entry("0").keys({"*", "5"}).engine.calculate();
    EXPECT_EQ(calc.state.input, "0");

    // "5--3" fails, and since failures are not logged, the history still holds only the two
    // earlier entries.
    calc.entry("0").keys({"5", "-", "-", "3"}).engine.calculate();
    EXPECT_EQ(calc.state.input, "Error");
    calc.keys({"7"});  // the next key replaces the failure
    EXPECT_EQ(calc.state.input, "7");

    // Entries are listed newest first: index 0 is the later "0*5" calculation, and index 1 is the
    // Math.PI one.
    EXPECT_EQ(calc.history.entries()[0].raw, "0*5 = 0");
    EXPECT_EQ(calc.history.entries()[1].raw, "Math.PI = 3.141592654");
}
