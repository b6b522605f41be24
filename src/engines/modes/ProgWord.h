// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

// The word Programming mode computes in: its size (8, 16, 32 or 64 bits) and whether base 10 reads it
// as a two's-complement signed number. Every value the engine writes is reduced to the word; the other
// bases always show the word's bit pattern.
namespace vantrel::prog {

enum class WordSize { Bits8 = 8, Bits16 = 16, Bits32 = 32, Bits64 = 64 };

struct WordFormat {
    WordSize size = WordSize::Bits64;
    bool isSigned = false;
    friend bool operator==(const WordFormat&, const WordFormat&) = default;
};

// "8", "16", "32", "64": the values of the word-size control and of the snapshot.
std::optional<WordSize> wordSizeFromName(std::string_view name);
std::string_view wordSizeName(WordSize size);

inline int bitCount(WordSize size) {
    return static_cast<int>(size);
}
inline std::uint64_t wordMask(WordSize size) {
    return size == WordSize::Bits64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bitCount(size)) - 1;
}
inline std::uint64_t reduceToWord(std::uint64_t value, WordSize size) {
    return value & wordMask(size);
}
// The word's bits read as two's complement: the top bit of the word counts negative.
std::int64_t signedValue(std::uint64_t value, WordSize size);

// Rotations within the word; the count is taken modulo the word's size.
std::uint64_t rotateLeft(std::uint64_t value, std::uint64_t count, WordSize size);
std::uint64_t rotateRight(std::uint64_t value, std::uint64_t count, WordSize size);
// ">>" within the word: copies of the word's top bit come in when signed, zeros when unsigned. The
// count is taken modulo 64, as the other shift; past the word's size it empties (or fills) the word.
std::uint64_t shiftRight(std::uint64_t value, std::uint64_t count, WordFormat format);

// The entry's value reduced to the word. In the signed view a "-" before the leading run negates it,
// as the view writes negative numbers in base 10; otherwise the entry reads as it always has.
std::uint64_t readWord(std::string_view entry, int base, WordFormat format);

// The word's value in the base: negative in base 10 of the signed view ("-128"), the bit pattern
// otherwise.
std::string writeWord(std::uint64_t value, int base, WordFormat format);

}  // namespace vantrel::prog
