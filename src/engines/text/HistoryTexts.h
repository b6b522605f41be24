// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The forms of a history entry's raw text, written by the engines, read back by the restore and checked
// by the store before it keeps a text between runs. Writers, reader and check live side by side so a
// change to one is seen against the others.
namespace vantrel {

using TextPair = std::pair<std::string, std::string>;

// Arithmetic: "7*6 = 42" (the entry as typed, the result).
std::string arithmeticEntry(std::string_view entry, std::string_view result);

// A function key: "sind(30) = 0.5", "Math.sqrt(9) = 3", "5! = 120" (the call as evaluated, the result).
std::string functionEntry(std::string_view call, std::string_view result);

// Converter: "12 CM = 0.3937 FT" (the amount, the from-unit's code, the converted amount, the to-unit's
// code).
std::string conversionEntry(std::string_view amount, std::string_view fromCode, std::string_view result,
                            std::string_view toCode);

// Whether one side of an entry is a converter's "amount CODE"; arithmetic entries hold no blanks.
bool isConversionSide(std::string_view side);

// The units of a converter entry: "2 M = 6.5617 FT" gives M and FT; nothing for other entries.
struct ConversionUnits {
    std::string from;
    std::string to;
};
std::optional<ConversionUnits> conversionUnits(std::string_view raw);

// Graph: "P: y = sin(x)*x\nX: -10 to 10\nY: -10 to 10"; each further formula adds its own "P: " line
// after the first.
struct GraphEntry {
    std::string eqLeft, eqRight;
    std::string xMin, xMax, yMin, yMax;  // number texts
    std::vector<TextPair> furtherEquations;
};
std::string graphEntry(const GraphEntry& graph);

// Programming: "FF+1 = 100\nBase 16, 8-bit, signed" (the entry, the result, and the base, word size and
// view they are written in).
struct ProgContext {
    int base = 10;      // 2, 8, 10 or 16
    int wordBits = 64;  // 8, 16, 32 or 64
    bool isSigned = false;
    friend bool operator==(const ProgContext&, const ProgContext&) = default;
};
std::string progEntry(std::string_view entry, std::string_view result, const ProgContext& context);

// Whether a text is one of the forms above: "left = result" with something on the left, or a graph
// entry. The store keeps no other text.
bool isHistoryText(std::string_view text);

// Whether a text is a graph entry ("P: y = x"), which no calculation reads back.
bool isGraphEntry(std::string_view text);

// How the History panel and a copy write a raw text: arithmetic with the names the keys show
// ("sin⁻¹(0.5)° = 30", "2^3 = 8"), Programming entries with their own signs ("^" is XOR there); "*" as
// "×" and "/" as "÷" in those and in graph entries; converter entries as they stand, since a unit's
// code is a name and its "/" no division ("5 M/S = 18 KM/H"); line feeds stay line breaks.
std::string historyShownText(std::string_view raw);

// What a raw text puts back into the calculator.
struct RestorePlan {
    enum class Kind { Nothing, Graph, Entry };
    Kind kind = Kind::Nothing;

    // Graph entries: each part only when it reads cleanly.
    std::optional<TextPair> equation;  // left, right
    std::vector<std::optional<TextPair>> furtherEquations;  // one per further "P: " line
    std::optional<TextPair> xRange;    // min, max texts
    std::optional<TextPair> yRange;

    // Arithmetic and converter entries: the trimmed text before the first "=".
    std::string leftSide;
    bool namesUnit = false;  // two capitals in a row ("CM", "USD", also "Math.PI")
    // Programming entries: where the entry goes back to; namesUnit then means nothing.
    std::optional<ProgContext> prog;
};

RestorePlan planRestore(std::string_view raw);

// In convert mode only the number in front of the unit comes back.
std::string convertEntryFrom(std::string_view leftSide);

}  // namespace vantrel
