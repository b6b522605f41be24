// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The signs and words the entry holds or the calculator draws, and the classes of operator characters,
// each spelled once: the engines, the evaluator, the paste reader and the keyboard all read them here.
namespace vantrel {

inline constexpr std::string_view kTimesSign = "\u00D7";   // drawn for "*"
inline constexpr std::string_view kDivideSign = "\u00F7";  // drawn for "/"
inline constexpr std::string_view kMinusSign = "\u2212";   // typographic minus: read back as "-"
inline constexpr std::string_view kPiSign = "\u03C0";      // drawn for "Math.PI"
// The root operator, "x ʸ√ n": as it stands in the entry and on the display.
inline constexpr std::string_view kRootSign = "\u02B8\u221A";

// What a failed calculation leaves in the entry; the evaluator reads it back as NaN.
inline constexpr std::string_view kErrorText = "Error";

// The arithmetic operators: "=" drops them from the end of the entry (9+ is 9, 5** is 5).
inline constexpr std::string_view kArithmeticOperators = "+-*/";
// Every operator character an entry can end with, Programming mode's bit operators included.
inline constexpr std::string_view kOperatorCharacters = "+-*/&|^<>";

inline bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

// Whether a value appended now would stand right after an operator, where a negative value needs
// parentheses to keep the entry valid (5- then -3 is 5-(-3), not 5--3). "%" is no operator here:
// it means "/100", so 50% then -3 is 50%-3.
inline bool endsWithOperator(std::string_view entry) {
    return entry.ends_with(kRootSign) || (!entry.empty() && isOneOf(entry.back(), kOperatorCharacters));
}

}  // namespace vantrel
