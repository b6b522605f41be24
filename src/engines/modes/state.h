// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engines/modes/ProgWord.h"

namespace vantrel {

enum class Mode { Basic, Scientific, Programmer, Graphing, Convert };
enum class CharMode { None, Ascii, Unicode };
// The unit in which the scientific keys sin, cos, tan and their inverses take or give angles.
enum class AngleUnit { Radians, Degrees };

// "basic", "scientific", "programmer", "graphing", "convert": the mode names the page's classes use.
std::string_view modeName(Mode mode);
std::optional<Mode> modeFromName(std::string_view name);

// "none", "ascii", "unicode".
std::string_view charModeName(CharMode mode);

// "rad", "deg".
std::string_view angleUnitName(AngleUnit unit);

// A value that "=", a function key (in Programming mode NOT, NEG, the flips and the bit cells), a restore
// or mr put in the entry, from its place in the entry to the end, while the entry is still exactly what
// they left. A digit, the point, π, e or a paste there starts a new value instead of extending it; an
// operator continues from it.
struct ShownValue {
    std::string entry;
    std::size_t from = 0;
};

// The one record every engine and the routing share. One instance lives for the whole run.
struct State {
    Mode mode = Mode::Basic;
    std::string input = "0";  // the entry; never empty
    int base = 10;            // 2, 8, 10 or 16; Programming mode only
    prog::WordSize wordSize = prog::WordSize::Bits64;  // Programming mode's word
    bool signedView = false;  // base 10 shows the word as a two's-complement signed number
    CharMode charMode = CharMode::None;
    bool showBinary = true;
    std::optional<double> memory;  // the memory keys' value, always finite; empty at start
    bool second = false;           // the 2nd key: the trigonometric keys compute their inverses
    AngleUnit angleUnit = AngleUnit::Radians;
    std::optional<ShownValue> shownValue;
};

}  // namespace vantrel
