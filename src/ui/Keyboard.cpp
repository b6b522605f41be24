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

bool completesTypedShift(std::string_view key, std::string_view entry) {
    return (key == "<" && entry.ends_with("<<")) || (key == ">" && entry.ends_with(">>"));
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

namespace {

// Printable characters that type what a key of the mode's keypad shows: the key's value.
constexpr unsigned in(Mode mode) {
    return 1u << static_cast<unsigned>(mode);
}
constexpr unsigned kBasicOrScientific = in(Mode::Basic) | in(Mode::Scientific);

struct KeypadCharacter {
    char character;
    unsigned modes;  // in(...) | in(...)
    std::string_view value;
};
constexpr KeypadCharacter kKeypadCharacters[] = {
    {'x', kBasicOrScientific, "*"},
    {'X', kBasicOrScientific, "*"},
    {'x', in(Mode::Graphing), "x"},  // the graph's variable
    {'^', kBasicOrScientific | in(Mode::Convert), "**"},
    {'^', in(Mode::Programmer) | in(Mode::Graphing), "^"},  // XOR, and the graph keypad's own power key
    {'|', in(Mode::Programmer), "|"},
    {'&', in(Mode::Programmer), "&"},
    {'<', in(Mode::Programmer), "<<"},
    {'>', in(Mode::Programmer), ">>"},
};

std::optional<std::string_view> keypadCharacter(char c, Mode mode) {
    for (const auto& row : kKeypadCharacters)
        if (row.character == c && (row.modes & in(mode)) != 0) return row.value;
    return std::nullopt;
}

}  // namespace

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
    if (const auto value = keypadCharacter(c, mode)) return Action{ActionName::Append, std::string(*value)};
    if (mode == Mode::Programmer && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
        const char capital = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
        return Action{ActionName::AppendHex, std::string(1, capital)};
    }
    return std::nullopt;
}

}  // namespace vantrel
