// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

#include "engines/text/BaseDigits.h"

// How Programming mode reads the entry's value and writes values back. The value of an entry is its
// leading run of 0-9, A-F, a-f read in the current base with arbitrary precision; anything after the
// run is ignored and a run that is not a number of the base counts as 0. Values are written in the
// base with upper-case letters, no sign, no prefix and no leading zeros.
namespace vantrel::prog {

// The end of the maximal run of 0-9, A-F, a-f that starts at begin.
std::size_t hexRunEnd(std::string_view text, std::size_t begin);

// The digits the entry's value is read from: its leading run, or "0" when the entry starts with another
// character. std::nullopt when the run holds a character that is not a digit of base (the value is 0).
std::optional<std::string_view> leadingDigits(std::string_view entry, int base);

// The entry's value, exact.
mpz_class readValue(std::string_view entry, int base);
// The entry's value modulo 2^64, without building the whole number.
std::uint64_t readLow64(std::string_view entry, int base);
// digits (all valid in base) read modulo 2^64: wrapping arithmetic is exact modulo 2^64.
std::uint64_t digitsLow64(std::string_view digits, int base);

std::string writeValue(const mpz_class& value, int base);  // value must not be negative
std::string writeValue(std::uint64_t value, int base);

// The double nearest to a non-negative integer, ties to even; +Infinity past the double range.
double nearestDouble(const mpz_class& value);
// The double nearest to a rational of either sign, ties to even (results below the normal range may
// be a last bit off).
double nearestDoubleOfRational(const mpq_class& value);

}  // namespace vantrel::prog
