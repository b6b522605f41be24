// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The digits of Programming mode's bases (8, 10, 16): which characters are digits of a base and what
// they are worth. Reading an entry, pasting a text and pressing a keypad key all ask this one rule.
namespace vantrel {

// The numeric value of 0-9, A-F, a-f; -1 for any other character. A table: every = scans the entry
// for digit runs several times.
inline constexpr auto kHexDigitValues = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int d = 0; d < 10; ++d) values['0' + d] = static_cast<signed char>(d);
    for (int d = 0; d < 6; ++d) {
        values['A' + d] = static_cast<signed char>(10 + d);
        values['a' + d] = static_cast<signed char>(10 + d);
    }
    return values;
}();

inline int hexDigitValue(char c) {
    return kHexDigitValues[static_cast<unsigned char>(c)];
}

inline bool isHexChar(char c) {
    return hexDigitValue(c) >= 0;
}

inline bool isDigitOfBase(char c, int base) {
    const int d = hexDigitValue(c);
    return d >= 0 && d < base;
}

// The digit written for a value below 16: upper-case letters, as the calculator writes every number.
inline std::string_view digitText(int value) {
    return std::string_view("0123456789ABCDEF").substr(static_cast<std::size_t>(value), 1);
}

}  // namespace vantrel
