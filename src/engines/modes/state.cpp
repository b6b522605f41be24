// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/state.h"

#include <array>
#include <utility>

namespace vantrel {

namespace {
// One table serves both directions, so modeName and modeFromName cannot disagree about a spelling.
constexpr std::array<std::pair<Mode, std::string_view>, 5> kModeNames{{
    {Mode::Basic, "basic"},
    {Mode::Scientific, "scientific"},
    {Mode::Programmer, "programmer"},
    {Mode::Graphing, "graphing"},
    {Mode::Convert, "convert"},
}};
}  // namespace

std::string_view modeName(Mode mode) {
    for (const auto& [m, name] : kModeNames)
        if (m == mode) return name;
    // Reached only for a value outside the listed enumerators.
    return "basic";
}

std::optional<Mode> modeFromName(std::string_view name) {
    for (const auto& [m, n] : kModeNames)
        if (n == name) return m;
    return std::nullopt;
}

std::string_view charModeName(CharMode mode) {
    switch (mode) {
        case CharMode::Ascii:
            return "ascii";
        case CharMode::Unicode:
            return "unicode";
        // None, and any value outside the enumerators, falls through to the shared "none" below.
        case CharMode::None:
            break;
    }
    return "none";
}

std::string_view angleUnitName(AngleUnit unit) {
    // Every value other than Degrees, that is Radians, gives "rad".
    return unit == AngleUnit::Degrees ? "deg" : "rad";
}

}  // namespace vantrel
