// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/text/TextScan.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace vantrel {

// Byte length of the white-space character at pos, or 0 past the end or for any other character.
// Missing bytes read as 0, so a sequence cut off at the end of the text gives 0.
std::size_t whitespaceLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    const auto byte = [&](std::size_t i) {
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0u;
    };
    const unsigned b0 = byte(0);
    // Space plus tab, line feed, vertical tab, form feed and carriage return.
    if (b0 == ' ' || (b0 >= 0x09 && b0 <= 0x0D)) return 1;
    if (b0 == 0xC2) return byte(1) == 0xA0 ? 2 : 0;                     // U+00A0
    if (b0 == 0xE1) return byte(1) == 0x9A && byte(2) == 0x80 ? 3 : 0;  // U+1680
    if (b0 == 0xE3) return byte(1) == 0x80 && byte(2) == 0x80 ? 3 : 0;  // U+3000
    if (b0 == 0xEF) return byte(1) == 0xBB && byte(2) == 0xBF ? 3 : 0;  // U+FEFF
    if (b0 == 0xE2) {
        const unsigned b1 = byte(1), b2 = byte(2);
        if (b1 == 0x80 && ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF))
            return 3;                            // U+2000..200A, 2028, 2029, 202F
        if (b1 == 0x81 && b2 == 0x9F) return 3;  // U+205F
    }
    return 0;
}

namespace {

// Out of a double's range: decide by where the first significant digit stands.
bool magnitudeIsLarge(std::string_view numeral) {
    // For "123.4e5", the three digits before the point give 3, and the exponent adds 5, for 8. For
    // "0.00012", each zero after the point takes one off, giving -3, which is the digit's exponent
    // of -4 plus one.
    long long position = 0;  // decimal exponent of the first significant digit, plus one
    bool seenPoint = false, seenSignificant = false;
    std::size_t i = 0;
    for (; i < numeral.size() && (isDigit(numeral[i]) || numeral[i] == '.'); ++i) {
        const char c = numeral[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenSignificant) {
            if (c != '0') {
                seenSignificant = true;
                if (!seenPoint) ++position;
            } else if (seenPoint) {
                --position;
            }
        } else if (!seenPoint) {
            ++position;
        }
    }
    long long exponent = 0;
    // The numeral is a run of digits and a point, then at most an exponent mark with its sign and
    // digits, as parseLeadingNumber cuts it.
    if (i < numeral.size()) {  // 'e' or 'E'
        ++i;
        bool negative = false;
        if (i < numeral.size() && (numeral[i] == '+' || numeral[i] == '-')) negative = numeral[i++] == '-';
        for (; i < numeral.size() && isDigit(numeral[i]); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (numeral[i] - '0');
        if (negative) exponent = -exponent;
    }
    // A positive sum means the first significant digit lies at or above the ones place, so the
    // value is at least 1.
    return position + exponent > 0;
}

}  // namespace

// The numeral arrives without a sign, so the result is never negative.
double decimalValue(std::string_view numeral) {
    double value = 0;
    const auto result = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
    // When the value is out of range, from_chars leaves value untouched, so the magnitude alone
    // decides between +Infinity and 0.
    if (result.ec == std::errc::result_out_of_range)
        return magnitudeIsLarge(numeral) ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

}  // namespace vantrel
