// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engines/modes/HistoryList.h"
#include "engines/modes/state.h"

namespace vantrel {

// The memory keys: MC, M+, M-, MR.
enum class MemoryKey { Clear, Add, Subtract, Recall };

// The engine of Basic and Scientific modes, and of the entry keys the other modes share with them.
// Works only on state.input; a failed or non-finite calculation leaves "Error" in the entry.
class MathEngine {
  public:
    MathEngine(State& state, HistoryList& history) : state_(state), history_(history) {}

    // Right after a result (see ShownValue) a value key starts a new entry; any other key continues it.
    void append(std::string_view value);
    // The whole entry, as it stands now, is a shown value (after "=", a function key, a conversion or a
    // restore).
    void markShownValue();
    // A paste or a recalled value replaces a shown value rather than extending it.
    void startNewValue();
    // Keys that continue an entry rather than start a value: "*", "/", "%", "**", the bit operators, "E".
    static bool continuesEntry(std::string_view value);
    void backspace();
    void toggleSign();
    // A function key, e.g. "Math.sqrt(x)", "x**2". The keys of sin, cos, tan, sinh, cosh and tanh compute
    // their inverses while the 2nd key is on; sin, cos, tan and their inverses take or give degrees while
    // the angle unit is degrees. Every key logs its calculation ("sind(30) = 0.5", "9**2 = 81",
    // "Math.asin(1) = 1.570796327"), so that a restored entry gives the same value whichever unit is then
    // in force.
    void sciFunc(std::string_view functionTemplate);
    void calculate();

    // x!: the factorial of the entry's value, logged as "5! = 120" (a negative value in parentheses).
    void factorial();
    // The ʸ√x key: appends the root operator; "x ʸ√ y" is the real y-th root of x.
    void rootOf();

    void toggleSecond();
    void toggleAngleUnit();

    // The memory keys. m+ and m- take the entry's value as "=" would compute it, without logging or
    // changing the entry; a failed or non-finite value (or sum) leaves the memory as it was, and an empty
    // memory counts as 0. mr appends the memory's value as "=" would show it, in parentheses when it is
    // negative and follows an operator; with an empty memory it does nothing.
    void memoryClear();
    void memoryAdd();
    void memorySubtract();
    void memoryRecall();
    // The memory's value as mr writes it, or nothing while the memory is empty.
    static std::optional<std::string> memoryText(const State& state);

  private:
    // The entry's value as "=" computes it: prepared, trailing operators dropped; nothing unless finite.
    static std::optional<double> valueAsEquals(std::string_view entry);
    // Evaluates a function key's call: the result becomes the entry, a shown value as after "=", and the
    // call is logged (or the entry becomes "Error" unless the result is finite, and nothing is logged).
    void applyFunction(const std::string& call);
    void addToMemory(double sign);

    State& state_;
    HistoryList& history_;
};

}  // namespace vantrel
