#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantrel {

using TextPair = std::pair<std::string, std::string>;

// What a history entry's raw text puts back into the calculator.
struct RestorePlan {
    enum class Kind { Nothing, Graph, Entry };
    Kind kind = Kind::Nothing;

    // Graph entries ("P: y = x\nX: -10 to 10\nY: -10 to 10"): each part only when it reads cleanly.
    std::optional<TextPair> equation;  // left, right
    std::optional<TextPair> xRange;    // min, max texts
    std::optional<TextPair> yRange;

    // Arithmetic and converter entries: the trimmed text before the first "=".
    std::string leftSide;
    bool namesUnit = false;  // two capitals in a row ("CM", "USD", also "Math.PI")
};

RestorePlan planRestore(std::string_view raw);

// In convert mode only the number in front of the unit comes back.
std::string convertEntryFrom(std::string_view leftSide);

}  // namespace vantrel
