// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

#include "engines/modes/ProgWord.h"

// How Programming mode's = turns the entry into a value of the word. The entry is rewritten into the
// shared expression language (rotations done, decimal numbers, NOR spelled with ~ and |), evaluated
// exactly (ProgEvaluation.h), truncated toward zero and reduced to the word (modulo 2^64 for 64 bits). The rewriting steps are exposed
// for testing.
namespace vantrel::prog {

struct CalcOutcome {
    std::optional<std::uint64_t> value;  // set on success, reduced to the word
    std::string error;                   // why it failed, otherwise empty
};

CalcOutcome calculateEntry(std::string_view entry, int base, WordFormat format = {});

// Rotations are within the word: "a ROL b" rotates a's bits left by b modulo the word's size ("ROR" to
// the right).
// Both operands are bare runs of digits of the base; the stretch is replaced by its value written in
// the base, chains fold from the left ("1 ROL 2 ROL 3" is 32) and rotations bind before any other
// operator, wherever they stand in the entry.
std::string rewriteRotations(std::string_view text, int base, WordSize size = WordSize::Bits64);

// Bases 8 and 16: every maximal run of 0-9, A-F, a-f becomes its exact value as a decimal integer
// text. In base 8 a run counts as its leading octal digits, and "NaN" when it has none.
std::string runsToDecimal(std::string_view text, int base);

// "a NOR b" between two bare decimal digit runs (NOR in either case, white space around it) becomes
// "~(a | b)"; scanned left to right without overlaps, so chains are left for the evaluator to reject.
std::string rewriteNor(std::string_view text);

// The result truncated toward zero, modulo 2^64 (negative values become their two's complement).
std::uint64_t reduceToUint64(const mpq_class& value);

}  // namespace vantrel::prog
