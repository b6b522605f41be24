// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engines/modes/GraphView.h"
#include "engines/modes/MathEngine.h"
#include "engines/modes/ProgEngine.h"
#include "engines/modes/state.h"

namespace vantrel {

// Every action the page's elements and the keyboard can produce. The router switches over this enum
// without a default, so an action added here and not handled there does not compile.
enum class ActionName : std::uint8_t {
    ToggleMenu,
    CloseApp,
    ToggleMinimize,
    ToggleHistory,
    DeleteSelectedHistory,
    RestoreHistory,
    SetMode,
    ClearAll,
    Append,
    AppendHex,
    Backspace,
    ToggleSign,
    SciFunc,
    Calculate,
    PlotGraph,
    SetBase,
    SetCharMode,
    ToggleBinary,
    FlipBytes,
    ProgFunc,
    CalculateProg,
    ToggleBit,
    SetWordSize,
    ToggleSigned,
    SwapUnits,
    Memory,
    ToggleSecond,
    ToggleAngleUnit,
    RootOf,
    Factorial,
    ToggleKeepHistory,
    AddFormula,
    RemoveFormula,
    ZoomIn,
    ZoomOut,
    ResetView,
    RefreshRates,
};

// What an action's value may be. On the wire a value is always text (or absent).
enum class ValueType : std::uint8_t {
    None,          // no value
    Text,          // any text: what "append" adds, the template "sciFunc" fills
    Choice,        // one of the texts listed in the action's row, kept as text (the hex keys)
    Mode,          // a mode name: "basic", "scientific", "programmer", "graphing", "convert"
    Base,          // "2", "8", "10" or "16", read as the number
    Bit,           // a bit number of the 64-bit readout, "0" to "63", read as a BitIndex
    CharMode,      // the character readout's buttons: "ascii", "unicode"
    FlipSize,      // "8", "16"
    WordSize,      // "64", "32", "16", "8"
    ProgFunction,  // "nor", "not", "shl", "shr", "neg", "rol", "ror"
    MemoryKey,     // "clear", "add", "subtract", "recall"
    Formula,       // the graph's formula "0", "1" or "2", read as a FormulaIndex
};

// A set of modes, as a bit mask over Mode.
class ModeSet {
  public:
    constexpr ModeSet() = default;
    constexpr ModeSet(std::initializer_list<Mode> modes) {
        for (Mode mode : modes) bits_ |= bit(mode);
    }
    constexpr bool contains(Mode mode) const { return (bits_ & bit(mode)) != 0; }
    static constexpr ModeSet every() {
        return {Mode::Basic, Mode::Scientific, Mode::Programmer, Mode::Graphing, Mode::Convert};
    }

  private:
    static constexpr unsigned bit(Mode mode) { return 1u << static_cast<unsigned>(mode); }
    unsigned bits_ = 0;
};

// One row of the action table.
struct ActionRow {
    ActionName name;
    std::string_view wireName;  // as the page's data-action attributes spell it
    ValueType valueType;
    std::span<const std::string_view> choices;  // the texts a Choice or a named value may be
    ModeSet producedIn;      // the modes in which a visible key or a keyboard key produces it
    bool refreshesDisplays;  // the displays are redrawn after it (a refused appendHex excepted)
};

// The whole vocabulary, one row per ActionName in declaration order.
std::span<const ActionRow> actionTable();
const ActionRow& actionRow(ActionName name);

// An action as the router receives it: its value already read into its type.
struct Action {
    // none, text or choice, mode, base, and the named values
    using Value = std::variant<std::monostate, std::string, Mode, int, BitIndex, CharMode, FlipSize, ProgFunction,
                               MemoryKey, prog::WordSize, FormulaIndex>;

    ActionName name = ActionName::ClearAll;
    Value value;

    const std::string& text() const { return std::get<std::string>(value); }
    Mode mode() const { return std::get<Mode>(value); }
    int base() const { return std::get<int>(value); }
    template <typename T>
    T as() const {
        return std::get<T>(value);
    }

    friend bool operator==(const Action&, const Action&) = default;
};

// An action that could not be read: its console line names it.
struct RefusedAction {
    std::string reason;  // e.g. `Unknown action "apend"`
    friend bool operator==(const RefusedAction&, const RefusedAction&) = default;
};

// Reads an action name and value as the page sends them.
std::variant<Action, RefusedAction> readAction(std::string_view name,
                                               const std::optional<std::string>& value);

// The page's spelling of an action: its name and value text. `appendHex "FF"`, `setMode "basic"`.
std::string describeAction(const Action& action);

}  // namespace vantrel
