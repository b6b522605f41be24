// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

// Programming mode's way of evaluating an expression text: the shared grammar, read by the shared
// parser, run on exact rationals instead of doubles, so that 64-bit values keep every bit.
// - Numbers written in the text are read exactly; + - * / are exact; % is the truncated remainder;
//   ** with an integer exponent is exact (a negative one gives a fraction); a zero divisor fails.
// - & | ^ ~ << >> work on 64 bits: each operand is truncated toward zero and read as a 64-bit
//   two's-complement value, shift counts are taken modulo 64, >> copies bit 63 into the vacated bits,
//   and the result is that signed 64-bit value.
// - Names (functions, Math.PI, Math.E, Math.random(), NaN, Infinity, Error) keep their double meaning;
//   a double is an exact rational, so it mixes in exactly. NaN or an infinity as an operand of
//   arithmetic, or as the result, is a failure; as an operand of a bit operator it counts as 0.
// - A value whose numerator or denominator needs more than kMaxValueBits bits fails at once, so
//   "3 ** 99999999" is refused instead of exhausting memory or time.
namespace vantrel::prog {

inline constexpr std::size_t kMaxValueBits = 65536;

struct ExactOutcome {
    std::optional<mpq_class> value;  // set on success
    std::string error;               // why it failed, otherwise empty
};

// The word of `bits` bits (8 to 64) the values live in, where evaluation needs to know it.
// - ">>" fills the bits it empties with copies of the word's top bit when `arithmeticShift`, with zeros
//   otherwise. The other bit operators need no word: their low bits do not depend on the bits above.
// - With `wordLiterals`, a whole number written in the text is a value of the word, as the display
//   shows it alone: reduced to the word, so that 300 in an 8-bit word is 44. With `signedLiterals` as
//   well, it is read as two's complement, so that 255 in an 8-bit word is -1, and a minus sign
//   directly before it is taken with it ("-200" is 56 and "-128" is -128 in an 8-bit word).
//   Without them a number keeps its whole value, as the unsigned 64-bit view computes.
struct WordRules {
    int bits = 64;
    bool arithmeticShift = true;
    bool wordLiterals = false;
    bool signedLiterals = false;
};

ExactOutcome evaluateExact(std::string_view text, WordRules rules = {});

}  // namespace vantrel::prog
