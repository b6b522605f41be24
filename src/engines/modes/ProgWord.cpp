// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/ProgWord.h"

#include "engines/text/ProgNumbers.h"

namespace vantrel::prog {

// Only these exact texts match, with no trimming; anything else gives nullopt.
std::optional<WordSize> wordSizeFromName(std::string_view name) {
    if (name == "64") return WordSize::Bits64;
    if (name == "32") return WordSize::Bits32;
    if (name == "16") return WordSize::Bits16;
    if (name == "8") return WordSize::Bits8;
    return std::nullopt;
}

// Bits64, and any value outside the enumeration, fall through to "64".
std::string_view wordSizeName(WordSize size) {
    switch (size) {
        case WordSize::Bits8:
            return "8";
        case WordSize::Bits16:
            return "16";
        case WordSize::Bits32:
            return "32";
        case WordSize::Bits64:
            break;
    }
    return "64";
}

std::int64_t signedValue(std::uint64_t value, WordSize size) {
    // For an 8-bit word the shift is 56: 0x80 moves to the top bit, reads as a negative int64, and
    // shifts back to -128; for 64 bits the shift is 0.
    const int unused = 64 - bitCount(size);
    // Up to the top of 64 bits and back: the arithmetic shift copies the word's top bit down.
    return static_cast<std::int64_t>(value << unused) >> unused;
}

std::uint64_t rotateLeft(std::uint64_t value, std::uint64_t count, WordSize size) {
    const int bits = bitCount(size);
    // The n == 0 case avoids shifting by the full width, which for 64 bits is undefined; in an
    // 8-bit word, 0x81 rotated left by 1 is 0x102 | 0x01, reduced to 0x03.
    const auto n = static_cast<int>(count % static_cast<std::uint64_t>(bits));
    value = reduceToWord(value, size);
    return n == 0 ? value : reduceToWord((value << n) | (value >> (bits - n)), size);
}

std::uint64_t rotateRight(std::uint64_t value, std::uint64_t count, WordSize size) {
    // A right rotation is a left rotation by the rest of the word; when the count is a multiple of
    // the size this passes the full size, which rotateLeft's modulo turns into 0.
    const auto bits = static_cast<std::uint64_t>(bitCount(size));
    return rotateLeft(value, bits - count % bits, size);
}

std::uint64_t shiftRight(std::uint64_t value, std::uint64_t count, WordFormat format) {
    // The signed case copies the word's top bit into the upper bits first, so the arithmetic shift
    // brings it in, and then reduces back to the word.
    const unsigned n = static_cast<unsigned>(count & 63);
    if (!format.isSigned) return reduceToWord(value, format.size) >> n;
    return reduceToWord(static_cast<std::uint64_t>(signedValue(value, format.size) >> n), format.size);
}

std::uint64_t readWord(std::string_view entry, int base, WordFormat format) {
    // Negation wraps in unsigned arithmetic before reducing, so "-1" in a signed 8-bit word reads
    // as 0xFF.
    const bool negative = format.isSigned && !entry.empty() && entry.front() == '-';
    const std::uint64_t magnitude = readLow64(negative ? entry.substr(1) : entry, base);
    return reduceToWord(negative ? std::uint64_t{0} - magnitude : magnitude, format.size);
}

std::string writeWord(std::uint64_t value, int base, WordFormat format) {
    value = reduceToWord(value, format.size);
    // Only base 10 in the signed view writes a minus; 0xFF in a signed 8-bit word has signed value
    // -1 and so is written "-1".
    if (!format.isSigned || base != 10) return writeValue(value, base);
    const std::int64_t signedWord = signedValue(value, format.size);
    if (signedWord >= 0) return writeValue(value, base);
    // The magnitude in unsigned arithmetic, so that the most negative 64-bit value has one too.
    return "-" + writeValue(std::uint64_t{0} - static_cast<std::uint64_t>(signedWord), base);
}

}  // namespace vantrel::prog
