// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/ProgReadouts.h"

#include <charconv>

namespace vantrel::prog {

namespace {

// The largest Unicode code point; characterText reports any code above it as invalid rather than
// encoding it.
constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;

// Chooses the UTF-8 length from the code point's size (below 0x80 one byte, below 0x800 two, below
// 0x10000 three, otherwise four), after replacing surrogates; for example 0xE9 gives 0xC3 0xA9,
// since 0xC0 | (0xE9 >> 6) is 0xC3 and 0x80 | (0xE9 & 0x3F) is 0xA9.
std::string utf8(std::uint32_t cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Sixteen characters hold the at most eight hex digits of a 32-bit value; the digits are
// upper-cased and left-padded with zeros, so 0x41 with four digits becomes "0041".
std::string upperHex(std::uint32_t value, std::size_t minDigits) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    std::string digits(buffer, end);
    for (char& c : digits)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return digits;
}

}  // namespace

std::string bitString(std::uint64_t value) {
    std::string bits(kBitCount, '0');
    for (int p = 0; p < kBitCount; ++p)
        if ((value >> (kBitCount - 1 - p)) & 1u) bits[static_cast<std::size_t>(p)] = '1';
    return bits;
}

std::string characterText(CharMode mode, std::uint64_t value) {
    // The low 21 bits reach 0x1FFFFF, above the largest code point, so the Unicode case must still
    // check the range; 65 gives "ASCII: 'A'" and "U+0041 : 'A'".
    const auto code = static_cast<std::uint32_t>(value & 0x1FFFFF);
    switch (mode) {
        case CharMode::None:
            return {};
        case CharMode::Ascii:
            if (code >= 32 && code <= 126) return "ASCII: '" + std::string(1, static_cast<char>(code)) + "'";
            return "ASCII: [Control/Invalid]";
        case CharMode::Unicode:
            if (code > kMaxCodePoint) return "Unicode: [Invalid]";
            return "U+" + upperHex(code, 4) + " : '" + utf8(code) + "'";
    }
    // Reached only for a mode value outside the enumeration.
    return {};
}

}  // namespace vantrel::prog
