// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowSize.h"

namespace vantrel {

namespace {

WindowSize calculatorSize(Mode mode) {
    switch (mode) {
        case Mode::Scientific:
            return {640, 520};
        case Mode::Programmer:
            // Room for the longest value a word holds: 64 binary digits take three lines of the
            // display, with the character readout, the bit readout and a wrapped BIN row shown too.
            return {520, 740};
        case Mode::Graphing:
            return {360, 720};
        case Mode::Convert:
            return {280, 640};
        case Mode::Basic:
            break;
    }
    return {280, 480};
}

}  // namespace

WindowSize windowSizeFor(Mode mode, bool historyOpen, int graphFormulas) {
    constexpr int kFormulaRow = 52;  // an equation row and the gap above it
    WindowSize calculator = calculatorSize(mode);
    if (mode == Mode::Graphing && graphFormulas > 1) calculator.height += (graphFormulas - 1) * kFormulaRow;
    return {calculator.width + (historyOpen ? 280 : 20), calculator.height + 40};
}

}  // namespace vantrel
