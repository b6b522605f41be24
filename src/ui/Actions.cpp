// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Actions.h"

#include <algorithm>

#include "ui/Overloaded.h"

namespace vantrel {

namespace {

// The texts appendHex accepts, matched whole and case-sensitively, so "ff" or "0F" is refused; its
// row's choices point at this array.
constexpr std::string_view kHexKeys[] = {"0", "1",  "2", "3", "4", "5", "6", "7", "8",
                                         "9", "00", "A", "B", "C", "D", "E", "F", "FF"};

// A named value's texts, and what each reads as.
template <typename T, std::size_t N>
struct Names {
    // texts[i] is the text of values[i]; the texts also serve as the choices of the action rows.
    std::array<std::string_view, N> texts;
    std::array<T, N> values;

    // A linear search over the texts; the value at the same index is the answer.
    std::optional<T> read(std::string_view text) const {
        const auto it = std::find(texts.begin(), texts.end(), text);
        if (it == texts.end()) return std::nullopt;
        return values[static_cast<std::size_t>(it - texts.begin())];
    }
    // value must be one of values: the index of its first match picks the text.
    std::string_view text(T value) const {
        return texts[static_cast<std::size_t>(std::find(values.begin(), values.end(), value) - values.begin())];
    }
};

constexpr Names<CharMode, 2> kCharModes{{"ascii", "unicode"}, {CharMode::Ascii, CharMode::Unicode}};
constexpr Names<FlipSize, 2> kFlipSizes{{"8", "16"}, {FlipSize::Byte, FlipSize::Word}};
// Word sizes in bits, listed from the largest; the order decides only the order of the row's
// choices.
constexpr Names<prog::WordSize, 4> kWordSizes{
    {"64", "32", "16", "8"},
    {prog::WordSize::Bits64, prog::WordSize::Bits32, prog::WordSize::Bits16, prog::WordSize::Bits8}};
constexpr Names<ProgFunction, 7> kProgFunctions{
    {"nor", "not", "shl", "shr", "neg", "rol", "ror"},
    {ProgFunction::Nor, ProgFunction::Not, ProgFunction::Shl, ProgFunction::Shr, ProgFunction::Neg,
     ProgFunction::Rol, ProgFunction::Ror}};
constexpr Names<MemoryKey, 4> kMemoryKeys{{"clear", "add", "subtract", "recall"},
                                          {MemoryKey::Clear, MemoryKey::Add, MemoryKey::Subtract, MemoryKey::Recall}};
// The graph's formulas 0 to 2, read into FormulaIndex rather than kept as text.
constexpr Names<FormulaIndex, 3> kFormulas{{"0", "1", "2"}, {FormulaIndex{0}, FormulaIndex{1}, FormulaIndex{2}}};

using enum ActionName;
// The modes in which rows are produced; kArithmetic leaves out Programmer and Graphing.
constexpr auto kEvery = ModeSet::every();
constexpr ModeSet kProgrammer{Mode::Programmer};
constexpr ModeSet kArithmetic{Mode::Basic, Mode::Scientific, Mode::Convert};
constexpr ModeSet kScientific{Mode::Scientific};

// Row i must describe the ActionName of value i, which actionRow relies on and tableFollowsTheEnum
// checks at compile time; the size 37 is one row per enum value.
constexpr std::array<ActionRow, 37> kTable{{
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
    {SetCharMode, "setCharMode", ValueType::CharMode, kCharModes.texts, kProgrammer, true},
    {ToggleBinary, "toggleBinary", ValueType::None, {}, kProgrammer, false},  // the engine redraws itself
    {FlipBytes, "flipBytes", ValueType::FlipSize, kFlipSizes.texts, kProgrammer, true},
    {ProgFunc, "progFunc", ValueType::ProgFunction, kProgFunctions.texts, kProgrammer, true},
    {CalculateProg, "calculateProg", ValueType::None, {}, kProgrammer, true},
    {ToggleBit, "toggleBit", ValueType::Bit, {}, kProgrammer, true},
    {SetWordSize, "setWordSize", ValueType::WordSize, kWordSizes.texts, kProgrammer, true},
    {ToggleSigned, "toggleSigned", ValueType::None, {}, kProgrammer, true},
    {SwapUnits, "swapUnits", ValueType::None, {}, {Mode::Convert}, false},  // the converter redraws itself
    {Memory, "memory", ValueType::MemoryKey, kMemoryKeys.texts, kScientific, true},
    {ToggleSecond, "toggleSecond", ValueType::None, {}, kScientific, false},
    {ToggleAngleUnit, "toggleAngleUnit", ValueType::None, {}, kScientific, false},
    {RootOf, "rootOf", ValueType::None, {}, kScientific, true},
    {Factorial, "factorial", ValueType::None, {}, kScientific, true},
    // The interface's own again: a main-menu item.
    {ToggleKeepHistory, "toggleKeepHistory", ValueType::None, {}, kEvery, false},
    // The graph's further formulas and its view; the graph redraws itself.
    {AddFormula, "addFormula", ValueType::Formula, kFormulas.texts, {Mode::Graphing}, false},
    {RemoveFormula, "removeFormula", ValueType::Formula, kFormulas.texts, {Mode::Graphing}, false},
    {ZoomIn, "zoomIn", ValueType::None, {}, {Mode::Graphing}, false},
    {ZoomOut, "zoomOut", ValueType::None, {}, {Mode::Graphing}, false},
    {ResetView, "resetView", ValueType::None, {}, {Mode::Graphing}, false},
    // The Currency view's refresh key; the converter redraws itself when the answer comes.
    {RefreshRates, "refreshRates", ValueType::None, {}, {Mode::Convert}, false},
}};

// Runs at compile time: each row's name must equal its index, and RefreshRates, the enum's last
// value, must close the table.
constexpr bool tableFollowsTheEnum() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].name) != i) return false;
    return static_cast<std::size_t>(RefreshRates) + 1 == kTable.size();
}
static_assert(tableFollowsTheEnum(), "one row per ActionName, in the enum's order");

// Wraps text in double quotes for the refusal reasons and descriptions; the text is put in as it
// is.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Only the four exact texts are read; "02", "16 " or "0x10" are refused.
std::optional<int> baseFromText(std::string_view text) {
    if (text == "2") return 2;
    if (text == "8") return 8;
    if (text == "10") return 10;
    if (text == "16") return 16;
    return std::nullopt;
}

// "0" to "63", written as the readout numbers its cells: no sign, no leading zero.
std::optional<BitIndex> bitFromText(std::string_view text) {
    // "7" passes, while "07", "" and "123" do not, so each bit has one spelling.
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0')) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    // There are at most two ASCII digits here, so stoi cannot throw.
    const int number = std::stoi(std::string(text));
    // "64" to "99" are well formed but lie past the readout's last cell.
    if (number >= 64) return std::nullopt;
    return BitIndex{number};
}

// Turns an empty optional into a refusal and a value into the variant alternative of its own type,
// so a BitIndex never reads as the int of a base.
template <typename T>
std::optional<Action::Value> valueOf(const std::optional<T>& typed) {
    if (!typed) return std::nullopt;
    return Action::Value(*typed);
}

// An empty result means the text is refused; each named type reads only the texts of its Names
// table.
std::optional<Action::Value> readValue(const ActionRow& row, const std::string& text) {
    switch (row.valueType) {
        case ValueType::None:
            // Not reached through readAction, which answers for a None action before calling here.
            return std::nullopt;
        case ValueType::Text:
            return text;
        // Checked against the row's choices, not a Names table: for appendHex the value stays the
        // text itself, "FF" as "FF".
        case ValueType::Choice:
            if (std::find(row.choices.begin(), row.choices.end(), text) == row.choices.end())
                return std::nullopt;
            return text;
        case ValueType::Mode:
            return valueOf(modeFromName(text));
        case ValueType::Base:
            return valueOf(baseFromText(text));
        case ValueType::Bit:
            return valueOf(bitFromText(text));
        case ValueType::CharMode:
            return valueOf(kCharModes.read(text));
        case ValueType::FlipSize:
            return valueOf(kFlipSizes.read(text));
        case ValueType::WordSize:
            return valueOf(kWordSizes.read(text));
        case ValueType::ProgFunction:
            return valueOf(kProgFunctions.read(text));
        case ValueType::MemoryKey:
            return valueOf(kMemoryKeys.read(text));
        case ValueType::Formula:
            return valueOf(kFormulas.read(text));
    }
    // Reached only for a valueType outside the enum.
    return std::nullopt;
}

}  // namespace

// The whole table as a span over static storage, so rows and their choices stay valid for the
// program's life.
std::span<const ActionRow> actionTable() {
    return kTable;
}

// Indexes the table by the enum's value, which is correct only because the rows keep the enum's
// order.
const ActionRow& actionRow(ActionName name) {
    return kTable[static_cast<std::size_t>(name)];
}

std::variant<Action, RefusedAction> readAction(std::string_view name,
                                               const std::optional<std::string>& value) {
    // A linear search over the 37 wire names, compared exactly.
    const auto* row = std::find_if(kTable.begin(), kTable.end(),
                                   [name](const ActionRow& candidate) { return candidate.wireName == name; });
    if (row == kTable.end()) return RefusedAction{"Unknown action " + quoted(name)};
    // The checks run in this order: unknown name, a value given to a None action, a missing value,
    // then a value the type refuses. ("clearAll", "") is refused, since an empty text is still a
    // value; ("appendHex", "FF") gives Action{AppendHex, "FF"}; ("appendHex", "G") is refused as a
    // value not taken.
    if (row->valueType == ValueType::None) {
        if (value) return RefusedAction{"Action " + quoted(name) + " takes no value, got " + quoted(*value)};
        // The value-initialised {} leaves the variant at monostate, which describeAction prints as
        // no value.
        return Action{row->name, {}};
    }
    if (!value) return RefusedAction{"Action " + quoted(name) + " needs a value"};
    auto typed = readValue(*row, *value);
    if (!typed) return RefusedAction{"Action " + quoted(name) + " does not take the value " + quoted(*value)};
    return Action{row->name, std::move(*typed)};
}

// Spells an action back as readAction takes it: each value type is written with the same text that
// reads it, so text and choices appear as they are and a base as its digits.
std::string describeAction(const Action& action) {
    const std::string name(actionRow(action.name).wireName);
    const std::optional<std::string> value = std::visit(
        Overloaded{
            [](std::monostate) -> std::optional<std::string> { return std::nullopt; },
            [](const std::string& text) -> std::optional<std::string> { return text; },
            [](Mode mode) -> std::optional<std::string> { return std::string(modeName(mode)); },
            [](int base) -> std::optional<std::string> { return std::to_string(base); },
            [](BitIndex bit) -> std::optional<std::string> { return std::to_string(bit.number); },
            [](CharMode mode) -> std::optional<std::string> { return std::string(kCharModes.text(mode)); },
            [](FlipSize size) -> std::optional<std::string> { return std::string(kFlipSizes.text(size)); },
            [](prog::WordSize size) -> std::optional<std::string> { return std::string(kWordSizes.text(size)); },
            [](ProgFunction function) -> std::optional<std::string> {
                return std::string(kProgFunctions.text(function));
            },
            [](MemoryKey key) -> std::optional<std::string> { return std::string(kMemoryKeys.text(key)); },
            [](FormulaIndex formula) -> std::optional<std::string> { return std::string(kFormulas.text(formula)); },
        },
        action.value);
    // A None action is its name alone, such as clearAll; a valued one gets a space and the quoted
    // text, as in setBase "16".
    return value ? name + " " + quoted(*value) : name;
}

}  // namespace vantrel
