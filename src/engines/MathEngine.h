#pragma once

#include <string>
#include <string_view>

#include "engines/HistoryList.h"
#include "engines/state.h"

namespace vantrel {

// The engine of Basic and Scientific modes, and of the entry keys the other modes share with them.
// Works only on state.input; a failed or non-finite calculation leaves "Error" in the entry.
class MathEngine {
  public:
    MathEngine(State& state, HistoryList& history) : state_(state), history_(history) {}

    void append(std::string_view value);
    void backspace();
    void toggleSign();
    void sciFunc(std::string_view functionTemplate);  // e.g. "Math.sqrt(x)", "x**2"
    void calculate();

  private:
    State& state_;
    HistoryList& history_;
};

}  // namespace vantrel
