// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

// How Programming mode's = turns the entry into a 64-bit value. The entry is rewritten into the shared
// expression language (rotations done, decimal numbers, NOR spelled with ~ and |), evaluated exactly
// (ProgEvaluation.h), truncated toward zero and reduced modulo 2^64. The rewriting steps are exposed
// for testing.
namespace vantrel::prog {

struct CalcOutcome {
    std::optional<std::uint64_t> value;  // set on success
    std::string error;                   // why it failed, otherwise empty
};

CalcOutcome calculateEntry(std::string_view entry, int base);

// Rotations are 64-bit: "a ROL b" rotates a's low 64 bits left by b modulo 64 ("ROR" to the right).
// Both operands are bare runs of digits of the base; the stretch is replaced by its value written in
// the base, chains fold from the left ("1 ROL 2 ROL 3" is 32) and rotations bind before any other
// operator, wherever they stand in the entry.
std::string rewriteRotations(std::string_view text, int base);
std::uint64_t rotateLeft(std::uint64_t value, std::uint64_t count);
std::uint64_t rotateRight(std::uint64_t value, std::uint64_t count);

// Bases 8 and 16: every maximal run of 0-9, A-F, a-f becomes its exact value as a decimal integer
// text. In base 8 a run counts as its leading octal digits, and "NaN" when it has none.
std::string runsToDecimal(std::string_view text, int base);

// "a NOR b" between two bare decimal digit runs (NOR in either case, white space around it) becomes
// "~(a | b)"; scanned left to right without overlaps, so chains are left for the evaluator to reject.
std::string rewriteNor(std::string_view text);

// The result truncated toward zero, modulo 2^64 (negative values become their two's complement).
std::uint64_t reduceToUint64(const mpq_class& value);

}  // namespace vantrel::prog
