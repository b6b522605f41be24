#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

enum class Mode { Basic, Scientific, Programmer, Graphing, Convert };
enum class CharMode { None, Ascii, Unicode };

// "basic", "scientific", "programmer", "graphing", "convert": the mode names the page's classes use.
std::string_view modeName(Mode mode);
std::optional<Mode> modeFromName(std::string_view name);

// "none", "ascii", "unicode".
std::string_view charModeName(CharMode mode);

// The one record every engine and the routing share. One instance lives for the whole run.
struct State {
    Mode mode = Mode::Basic;
    std::string input = "0";  // the entry; never empty
    int base = 10;            // 8, 10 or 16; Programming mode only
    CharMode charMode = CharMode::None;
    bool showBinary = true;
};

}  // namespace vantrel
