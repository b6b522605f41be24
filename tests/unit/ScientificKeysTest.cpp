// SPDX-License-Identifier: GPL-3.0-or-later
// The scientific keypad's memory, 2nd, angle unit, x! and ʸ√x keys, pressed in sequences as a user would.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/modes/MathEngine.h"
#include "engines/modes/PasteText.h"
#include "engines/text/HistoryTexts.h"

using namespace vantrel;

namespace {

const std::string kRoot(ExpressionEvaluator::kRootOperator);

struct Calculator {
    State state;
    HistoryList history;
    MathEngine engine{state, history};

    // Keys separated by spaces; anything not named here is appended as it stands.
    void press(const std::string& keys) {
        std::istringstream words(keys);
        for (std::string key; words >> key;) {
            if (key == "m+")
                engine.memoryAdd();
            else if (key == "m-")
                engine.memorySubtract();
            else if (key == "mc")
                engine.memoryClear();
            else if (key == "mr")
                engine.memoryRecall();
            else if (key == "2nd")
                engine.toggleSecond();
            else if (key == "Rad")
                engine.toggleAngleUnit();
            else if (key == "x!")
                engine.factorial();
            else if (key == "root")
                engine.rootOf();
            else if (key == "=")
                engine.calculate();
            else if (key == "AC")
                state.input = "0";
            else if (key == "bs")
                engine.backspace();
            else if (key == "sin" || key == "cos" || key == "tan" || key == "sinh" || key == "cosh" ||
                     key == "tanh")
                engine.sciFunc("Math." + key + "(x)");
            else if (key == "x²")
                engine.sciFunc("x**2");
            else if (key.starts_with("fn:"))  // any other function key by its template: "fn:Math.sqrt(x)"
                engine.sciFunc(key.substr(3));
            else
                engine.append(key);
        }
    }
    std::string newestLog() const { return history.size() ? history.entries()[0].raw : ""; }
};

struct Scenario {
    std::string keys;
    std::string entry;
    std::string memory;  // as shown; "" for an empty memory
    std::string logged;  // the newest history entry; "" for none
};

void expectScenarios(const std::vector<Scenario>& scenarios) {
    for (const auto& s : scenarios) {
        Calculator calc;
        calc.press(s.keys);
        EXPECT_EQ(calc.state.input, s.entry) << s.keys;
        EXPECT_EQ(MathEngine::memoryText(calc.state).value_or(""), s.memory) << s.keys;
        EXPECT_EQ(calc.newestLog(), s.logged) << s.keys;
    }
}

}  // namespace

TEST(ScientificKeys, Memory) {
    expectScenarios({
        {"5 m+ AC 2 m+ AC mr", "7", "7", ""},
        {"5 m+ 3 m-", "53", "-48", ""},
        {"mr", "0", "", ""},  // nothing to recall
        {"5 m+ mc mr", "5", "", ""},
        {"9 + m+", "9+", "9", ""},  // the value "=" would compute, trailing operators dropped; nothing logged
        {"2 / 3 m+ AC mr", "0.6666666667", "0.6666666667", ""},  // shown as "=" shows a result
        {"50 % m+", "50%", "0.5", ""},
        {"1 / 0 m+", "1/0", "", ""},                        // not finite: the memory stays empty
        {"1 m+ ( m+", "1(", "1", ""},                       // a failing entry leaves it as it was
        {"1e308 m+ 1e308 m+", "1e3081e308", "1e+308", ""},  // so does a sum that overflows
        {"3 m- AC 5 - mr", "5-(-3)", "-3", ""},
        {"3 m- AC 5 * mr =", "-15", "-3", "5*(-3) = -15"},
        {"3 m- AC 2 root mr", "2" + kRoot + "(-3)", "-3", ""},
        {"3 m- AC mr", "-3", "-3", ""},  // on "0" the value replaces it
        {"3 m- AC ( mr", "(-3", "-3", ""},
        {"3 m- AC 50 % mr", "50%-3", "-3", ""},  // "%" means /100, so no parentheses
        {"4 m+ AC 1 2", "12", "4", ""},
        {"4 m+ 1 / 0 = mr", "4", "4", ""},  // "Error" is replaced
    });
}

TEST(ScientificKeys, SecondAndAngleUnit) {
    expectScenarios({
        {"2nd 1 sin", "1.570796327", "", "Math.asin(1) = 1.570796327"},
        {"1 sin", "0.8414709848", "", "Math.sin(1) = 0.8414709848"},
        {"Rad 30 sin", "0.5", "", "sind(30) = 0.5"},
        {"Rad 2nd 0.5 sin", "30", "", "asind(0.5) = 30"},
        {"Rad 60 cos", "0.5", "", "cosd(60) = 0.5"},
        {"Rad 45 tan", "1", "", "tand(45) = 1"},
        {"Rad 180 sin", "0", "", "sind(180) = 0"},
        {"Rad 90 cos", "0", "", "cosd(90) = 0"},
        {"Rad 2nd 1 tan", "45", "", "atand(1) = 45"},
        {"Rad 2nd 0.5 cos", "60", "", "acosd(0.5) = 60"},
        {"Rad 90 tan", "Error", "", ""},
        {"Rad 2nd 2 sin", "Error", "", ""},
        {"Rad 1 - 31 sin", "-0.5", "", "sind(-30) = -0.5"},
        {"Rad Rad 30 sin", "-0.9880316241", "", "Math.sin(30) = -0.9880316241"},  // back in radians
        {"2nd 2nd 1 sin", "0.8414709848", "", "Math.sin(1) = 0.8414709848"},
        // the hyperbolic keys take no angles; they log as every function key does
        {"Rad 1 sinh", "1.175201194", "", "Math.sinh(1) = 1.175201194"},
        {"Rad 2nd 1 sinh", "0.881373587", "", "Math.asinh(1) = 0.881373587"},
        {"2nd 0.5 tanh", "0.5493061443", "", "Math.atanh(0.5) = 0.5493061443"},
        {"2nd 1 cosh", "0", "", "Math.acosh(1) = 0"},
        {"Rad 2 x²", "4", "", "2**2 = 4"},
    });
}

TEST(ScientificKeys, FactorialAndRoot) {
    expectScenarios({
        {"5 x!", "120", "", "5! = 120"},
        {"0 x!", "1", "", "0! = 1"},
        {"2 + 3 x!", "120", "", "5! = 120"},  // the entry's value, as the other function keys take it
        {"0.5 x!", "0.8862269255", "", "0.5! = 0.8862269255"},
        {"0 - 0.5 x!", "1.772453851", "", "(-0.5)! = 1.772453851"},
        {"20 x!", "2.432902008e+18", "", "20! = 2.432902008e+18"},
        {"171 x!", "Error", "", ""},
        {"0 - 3 x!", "Error", "", ""},
        {"5 + + x!", "Error", "", ""},
        {"27 root 3 =", "3", "", "27" + kRoot + "3 = 3"},
        {"0 - 27 root 3 =", "-3", "", "-27" + kRoot + "3 = -3"},
        {"16 root 4 =", "2", "", "16" + kRoot + "4 = 2"},
        {"0 - 16 root 4 =", "Error", "", ""},
        {"16 root 0 =", "Error", "", ""},
        {"27 root =", "27", "", "27" + kRoot + " = 27"},  // a dangling root is dropped like a dangling "**"
        {"root 3 =", "0", "", "0" + kRoot + "3 = 0"},     // it needs a left side, so "0" stays
    });
}

// A function key's result is a result as one of "=" is: a value key starts a new entry, an operator
// continues from it, Backspace edits it, and the memory keys leave it a result.
TEST(ScientificKeys, AFunctionKeysResultIsAResultAsOneOfEqualsIs) {
    struct Result {
        std::string keys, shown;
    };
    const std::vector<Result> results = {
        {"9 * 9 =", "81"},        {"9 x²", "81"},         {"2 fn:Math.sqrt(x)", "1.414213562"},
        {"Rad 2nd 0.5 sin", "30"}, {"5 x!", "120"},               {"1 fn:Math.exp(x)", "2.718281828"},
        {"3 fn:1/x", "0.3333333333"},
    };
    struct FollowUp {
        std::string before, after;  // keys pressed before the result and after it
        std::string entry, memory;  // "R" stands for the result as shown; "R-" for it less its last sign
    };
    const std::vector<FollowUp> followUps = {
        {"", "5", "5", ""},
        {"", ". 5", "0.5", ""},
        {"", "Math.PI", "Math.PI", ""},
        {"", "* 2", "R*2", ""},
        {"", "E 2", "RE2", ""},
        {"", "bs 5", "R-5", ""},
        {"", "m+ 5", "5", "R"},
        {"", "m- mr", "-R", "-R"},
        {"4 m+ AC", "mr", "4", "4"},
        {"4 m+ AC", "mc 5", "5", ""},
    };
    const auto fill = [](std::string text, const std::string& shown) {
        const std::string lessOne = shown.substr(0, shown.size() - 1);
        for (std::size_t at = text.find('R'); at != std::string::npos; at = text.find('R', at)) {
            const bool less = at + 1 < text.size() && text[at + 1] == '-';
            text.replace(at, less ? 2 : 1, less ? lessOne : shown);
            at += less ? lessOne.size() : shown.size();
        }
        return text;
    };
    for (const auto& result : results) {
        for (const auto& step : followUps) {
            const std::string keys = step.before + " " + result.keys + " " + step.after;
            Calculator calc;
            calc.press(keys);
            EXPECT_EQ(calc.state.input, fill(step.entry, result.shown)) << keys;
            EXPECT_EQ(MathEngine::memoryText(calc.state).value_or(""), fill(step.memory, result.shown)) << keys;
        }
    }
}

TEST(ScientificKeys, LoggedTextsRestoreToTheirResultsWhateverTheUnit) {
    for (const char* keys :
         {"Rad 30 sin", "Rad 2nd 0.5 cos", "1 tan", "2nd 1 sin", "0 - 0.5 x!", "7 x!", "0 - 27 root 3 ="}) {
        Calculator calc;
        calc.press(keys);
        const RestorePlan plan = planRestore(calc.newestLog());
        ASSERT_EQ(plan.kind, RestorePlan::Kind::Entry) << keys;
        EXPECT_FALSE(plan.namesUnit) << keys;  // restoring stays in Scientific mode
        for (const char* toggles : {"", "Rad", "2nd"}) {
            Calculator restored;
            restored.press(toggles);
            restored.state.input = plan.leftSide;
            restored.engine.calculate();
            EXPECT_EQ(restored.state.input, calc.state.input) << keys << " restored after " << toggles;
        }
    }
}

// Every key that computes at once logs one entry; what the History shows of it, pasted back in either
// angle unit, computes the same result.
TEST(ScientificKeys, EveryFunctionKeyLogsAShownTextThatPastesBack) {
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"9 x²", "9^2 = 81"},
        {"0 - 3 x²", "(-3)^2 = 9"},
        {"2 fn:x**3", "2^3 = 8"},
        {"1 fn:Math.exp(x)", "e^1 = 2.718281828"},
        {"0 - 2 fn:Math.exp(x)", "e^(-2) = 0.1353352832"},
        {"3 fn:10**x", "10^3 = 1000"},
        {"8 fn:1/x", "1\u00F78 = 0.125"},
        {"0 - 8 fn:1/x", "1\u00F7(-8) = -0.125"},
        {"2 fn:Math.sqrt(x)", "\u221A2 = 1.414213562"},
        {"27 fn:Math.cbrt(x)", "\u00B3\u221A27 = 3"},
        {"10 fn:Math.log(x)", "ln(10) = 2.302585093"},
        {"1000 fn:Math.log10(x)", "log\u2081\u2080(1000) = 3"},
        {"1 sin", "sin(1) = 0.8414709848"},
        {"Rad 30 sin", "sin(30\u00B0) = 0.5"},
        {"Rad 0 - 60 cos", "cos(-60\u00B0) = 0.5"},
        {"Rad 2nd 0.5 sin", "sin\u207B\u00B9(0.5)\u00B0 = 30"},
        {"Rad 2nd 1 tan", "tan\u207B\u00B9(1)\u00B0 = 45"},
        {"2nd 0.5 cos", "cos\u207B\u00B9(0.5) = 1.047197551"},
        {"1 sinh", "sinh(1) = 1.175201194"},
        {"2nd 2 cosh", "cosh\u207B\u00B9(2) = 1.316957897"},
        {"6 x!", "6! = 720"},
        {"2 ** 3 =", "2^3 = 8"},
        {"Math.random() * 0 =", "rand\u00D70 = 0"},
    };
    for (const auto& [pressed, shown] : keys) {
        Calculator calc;
        calc.press(pressed);
        ASSERT_EQ(calc.history.size(), 1u) << pressed;
        EXPECT_EQ(calc.history.entries()[0].shown, shown) << pressed;
        for (const AngleUnit unit : {AngleUnit::Radians, AngleUnit::Degrees}) {
            const PasteOutcome paste = readPaste(shown, Mode::Scientific, 10, unit);
            ASSERT_TRUE(paste.accepted()) << shown << ": " << paste.refusal;
            Calculator pasted;
            pasted.state.angleUnit = unit;
            for (const auto& key : paste.keys) pasted.engine.append(key);
            pasted.engine.calculate();
            EXPECT_EQ(pasted.state.input, calc.state.input) << shown << " pasted in " << static_cast<int>(unit);
        }
    }
}
