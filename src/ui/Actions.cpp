#include "ui/Actions.h"

#include <algorithm>

namespace vantrel {

namespace {

constexpr std::string_view kHexKeys[] = {"0", "1",  "2", "3", "4", "5", "6", "7", "8",
                                         "9", "00", "A", "B", "C", "D", "E", "F", "FF"};
constexpr std::string_view kCharModes[] = {"ascii", "unicode"};
constexpr std::string_view kFlipSizes[] = {"8", "16"};
constexpr std::string_view kProgFunctions[] = {"nor", "not", "shl", "shr", "neg", "rol", "ror"};
constexpr std::string_view kMemoryKeys[] = {"clear", "add", "subtract", "recall"};
constexpr std::string_view kFormulaIndexes[] = {"0", "1", "2"};

using enum ActionName;
constexpr auto kEvery = ModeSet::every();
constexpr ModeSet kProgrammer{Mode::Programmer};
constexpr ModeSet kArithmetic{Mode::Basic, Mode::Scientific, Mode::Convert};
constexpr ModeSet kScientific{Mode::Scientific};

constexpr std::array<ActionRow, 34> kTable{{
    // The interface's own actions: menu, window, history, mode.
    {ToggleMenu, "toggleMenu", ValueType::None, {}, kEvery, false},
    {CloseApp, "closeApp", ValueType::None, {}, kEvery, false},
    {ToggleMinimize, "toggleMinimize", ValueType::None, {}, kEvery, false},
    {ToggleHistory, "toggleHistory", ValueType::None, {}, kEvery, false},
    {DeleteSelectedHistory, "deleteSelectedHistory", ValueType::None, {}, kEvery, false},
    {RestoreHistory, "restoreHistory", ValueType::None, {}, kEvery, false},  // redraws when it restored
    {SetMode, "setMode", ValueType::Mode, {}, kEvery, true},
    // The engines' actions.
    {ClearAll, "clearAll", ValueType::None, {}, kEvery, true},
    {Append, "append", ValueType::Text, {}, kEvery, true},
    {AppendHex, "appendHex", ValueType::Choice, kHexKeys, kProgrammer, true},
    {Backspace, "backspace", ValueType::None, {}, kEvery, true},
    {ToggleSign, "toggleSign", ValueType::None, {}, kArithmetic, true},
    {SciFunc, "sciFunc", ValueType::Text, {}, kScientific, true},
    {Calculate, "calculate", ValueType::None, {}, kArithmetic, true},
    {PlotGraph, "plotGraph", ValueType::None, {}, {Mode::Graphing}, true},
    {SetBase, "setBase", ValueType::Base, {}, kProgrammer, true},
    {SetCharMode, "setCharMode", ValueType::Choice, kCharModes, kProgrammer, true},
    {ToggleBinary, "toggleBinary", ValueType::None, {}, kProgrammer, false},  // the engine redraws itself
    {FlipBytes, "flipBytes", ValueType::Choice, kFlipSizes, kProgrammer, true},
    {ProgFunc, "progFunc", ValueType::Choice, kProgFunctions, kProgrammer, true},
    {CalculateProg, "calculateProg", ValueType::None, {}, kProgrammer, true},
    {ToggleBit, "toggleBit", ValueType::Bit, {}, kProgrammer, true},
    {SwapUnits, "swapUnits", ValueType::None, {}, {Mode::Convert}, false},  // the converter redraws itself
    {Memory, "memory", ValueType::Choice, kMemoryKeys, kScientific, true},
    {ToggleSecond, "toggleSecond", ValueType::None, {}, kScientific, false},
    {ToggleAngleUnit, "toggleAngleUnit", ValueType::None, {}, kScientific, false},
    {RootOf, "rootOf", ValueType::None, {}, kScientific, true},
    {Factorial, "factorial", ValueType::None, {}, kScientific, true},
    // The interface's own again: a main-menu item.
    {ToggleKeepHistory, "toggleKeepHistory", ValueType::None, {}, kEvery, false},
    // The graph's further formulas and its view; the graph redraws itself.
    {AddFormula, "addFormula", ValueType::Choice, kFormulaIndexes, {Mode::Graphing}, false},
    {RemoveFormula, "removeFormula", ValueType::Choice, kFormulaIndexes, {Mode::Graphing}, false},
    {ZoomIn, "zoomIn", ValueType::None, {}, {Mode::Graphing}, false},
    {ZoomOut, "zoomOut", ValueType::None, {}, {Mode::Graphing}, false},
    {ResetView, "resetView", ValueType::None, {}, {Mode::Graphing}, false},
}};

constexpr bool tableFollowsTheEnum() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].name) != i) return false;
    return static_cast<std::size_t>(ResetView) + 1 == kTable.size();
}
static_assert(tableFollowsTheEnum(), "one row per ActionName, in the enum's order");

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::optional<int> baseFromText(std::string_view text) {
    if (text == "8") return 8;
    if (text == "10") return 10;
    if (text == "16") return 16;
    return std::nullopt;
}

// "0" to "63", written as the readout numbers its cells: no sign, no leading zero.
bool isBitNumber(std::string_view text) {
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0')) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return std::stoi(std::string(text)) < 64;
}

std::optional<Action::Value> readValue(const ActionRow& row, const std::string& text) {
    switch (row.valueType) {
        case ValueType::None:
            return std::nullopt;
        case ValueType::Text:
            return text;
        case ValueType::Choice:
            if (std::find(row.choices.begin(), row.choices.end(), text) == row.choices.end())
                return std::nullopt;
            return text;
        case ValueType::Mode:
            if (const auto mode = modeFromName(text)) return *mode;
            return std::nullopt;
        case ValueType::Base:
            if (const auto base = baseFromText(text)) return *base;
            return std::nullopt;
        case ValueType::Bit:
            if (isBitNumber(text)) return text;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::span<const ActionRow> actionTable() {
    return kTable;
}

const ActionRow& actionRow(ActionName name) {
    return kTable[static_cast<std::size_t>(name)];
}

std::variant<Action, RefusedAction> readAction(std::string_view name,
                                               const std::optional<std::string>& value) {
    const auto* row = std::find_if(kTable.begin(), kTable.end(),
                                   [name](const ActionRow& candidate) { return candidate.wireName == name; });
    if (row == kTable.end()) return RefusedAction{"Unknown action " + quoted(name)};
    if (row->valueType == ValueType::None) {
        if (value) return RefusedAction{"Action " + quoted(name) + " takes no value, got " + quoted(*value)};
        return Action{row->name, {}};
    }
    if (!value) return RefusedAction{"Action " + quoted(name) + " needs a value"};
    auto typed = readValue(*row, *value);
    if (!typed) return RefusedAction{"Action " + quoted(name) + " does not take the value " + quoted(*value)};
    return Action{row->name, std::move(*typed)};
}

std::string describeAction(const Action& action) {
    std::string text(actionRow(action.name).wireName);
    if (const auto* t = std::get_if<std::string>(&action.value)) text += " " + quoted(*t);
    if (const auto* m = std::get_if<Mode>(&action.value)) text += " " + quoted(modeName(*m));
    if (const auto* b = std::get_if<int>(&action.value)) text += " " + quoted(std::to_string(*b));
    return text;
}

}  // namespace vantrel
