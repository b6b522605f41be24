// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engines/modes/state.h"

namespace vantrel {

// What a paste does to the entry: the key values that type it, in order, or why it changes nothing.
struct PasteOutcome {
    std::vector<std::string> keys;  // each a value MathEngine::append takes, as a key press gives it
    std::string refusal;            // a console line, "Paste refused: ..."; empty when accepted
    bool accepted() const { return refusal.empty(); }
};

// Reads pasted text as the keys of the mode that would type it. "×", "÷", "−" count as "*", "/", "-";
// outside Programming mode "^" counts as "**"; white space is dropped. Every other character must be
// one the mode's keys (or its keyboard) enter:
//   Basic, Convert: digits . + - * / % ( ), and numbers in exponent form as the calculator writes them
//     (1.234568e+12);
//   Scientific: those, E (the EE key), Math.E, Math.PI, Math.random() and ʸ√, with π, a lone e and rand
//     (as the display shows them) for Math.PI, Math.E and Math.random();
//   Programming: the digits below the base, A to F (either case, upper-cased) only in base 16,
//     & | ^ << >> ( ) + - * / % .;
//   Graphing (the graph keypad): digits . + - * / % ( ) x sin( cos( tan(.
// A text holding anything else, longer than kMaxCharacters characters, or nothing but white space is
// refused whole.
// The forms of PasteForms.h are rewritten first.
PasteOutcome readPaste(std::string_view text, Mode mode, int base, AngleUnit angleUnit = AngleUnit::Radians);

constexpr std::size_t kMaxPasteCharacters = 10'000;

}  // namespace vantrel
