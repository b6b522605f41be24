// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Keyboard.h"

#include <algorithm>

#include "ui/PageNames.h"

namespace vantrel {

const WithholdingTable& withholdingTable() {
    // "=" calculates like Enter, so a focused graphing field never receives it as text.
    // Space would press the focused box as a button, and the arrows would scroll the page.
    static const WithholdingTable table = [] {
        const std::vector<std::string> moving{" ", "ArrowDown", "ArrowUp", "Home", "End"};
        WithholdingTable t{{"Enter", "=", "Escape"}, {"/", "*", "-", "+", "^", "Backspace"}, moving, {}};
        for (const Control box : {Control::CloseBox, Control::MinimizeBox, Control::HistoryCloseBox})
            t.whenControlFocus[std::string(controlName(box))] = {" "};
        t.whenControlFocus[std::string(controlName(Control::HistoryList))] = moving;
        return t;
    }();
    return table;
}

bool isWithheld(std::string_view key, bool fieldFocused) {
    const auto& table = withholdingTable();
    const auto contains = [key](const std::vector<std::string>& keys) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    return contains(table.always) || (!fieldFocused && contains(table.whenNoFieldFocus));
}

bool isLetterKeyValue(std::string_view value) {
    return value == "FF" || (value.size() == 1 && value[0] >= 'A' && value[0] <= 'F');
}

bool isValidInBase(std::string_view value, int base) {
    if (isLetterKeyValue(value)) return base == 16;
    if (value == "00") return true;
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '9') return value[0] - '0' < base;
    return false;
}

std::optional<Action> keyAction(std::string_view key, bool fieldFocused, Mode mode, int base) {
    if (key == "Enter" || key == "=") {
        if (mode == Mode::Programmer) return Action{ActionName::CalculateProg, {}};
        if (mode == Mode::Graphing) return Action{ActionName::PlotGraph, {}};
        return Action{ActionName::Calculate, {}};
    }
    if (key == "Escape") return Action{ActionName::ClearAll, {}};
    if (fieldFocused) return std::nullopt;  // the field takes every other key as typing
    if (key == "Backspace") return Action{ActionName::Backspace, {}};
    if (key.size() != 1) return std::nullopt;

    const char c = key[0];
    if (c >= '0' && c <= '9') {
        if (mode == Mode::Programmer && c - '0' >= base) return std::nullopt;
        return Action{ActionName::Append, std::string(key)};
    }
    if (std::string_view(".+-*/()%").find(c) != std::string_view::npos)
        return Action{ActionName::Append, std::string(key)};
    // A power everywhere but Programming mode, where "^" is its XOR key's operator.
    if (c == '^') return Action{ActionName::Append, std::string(mode == Mode::Programmer ? "^" : "**")};
    if (mode == Mode::Programmer && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
        const char capital = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
        return Action{ActionName::AppendHex, std::string(1, capital)};
    }
    return std::nullopt;
}

}  // namespace vantrel
