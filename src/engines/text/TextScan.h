// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace vantrel {

// The byte length of the white-space character at pos, or 0: tab, vertical tab, form feed, space,
// line feed, carriage return, no-break space, byte-order mark, the Unicode space separators, and the
// line and paragraph separators. Texts are UTF-8; an invalid sequence is simply not white space.
std::size_t whitespaceLength(std::string_view text, std::size_t pos);

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Reads a decimal numeral (digits, optional point and digits, optional exponent) already known to be
// well formed, rounding to the nearest double; too large gives +Infinity, too small gives 0.
double decimalValue(std::string_view numeral);

}  // namespace vantrel
