// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/modes/state.h"

// The two readouts under Programming mode's display: all 64 bits of the value, and the value as a
// character.
namespace vantrel::prog {

// The bit readout is two rows of eight groups of four cells; cell p of the whole readout shows bit 63 - p.
inline constexpr int kBitCount = 64;
inline constexpr int kBitRows = 2;
inline constexpr int kBitGroupsPerRow = 8;
inline constexpr int kBitCellsPerGroup = 4;

enum class BitLabelAlign { Left, Right };  // starts at its digit's left edge / ends at its right edge

struct BitLabel {
    int position;  // cell index, 0 = bit 63
    std::string_view text;
    BitLabelAlign align;
};

// Each row is labelled at its first digit, at the first digit of its fifth group and at its last digit.
inline constexpr std::array<BitLabel, 6> kBitLabels{{
    {0, "63", BitLabelAlign::Left},
    {16, "47", BitLabelAlign::Left},
    {31, "32", BitLabelAlign::Right},
    {32, "31", BitLabelAlign::Left},
    {48, "15", BitLabelAlign::Left},
    {63, "0", BitLabelAlign::Right},
}};

// 64 characters "0"/"1", the most significant bit first.
std::string bitString(std::uint64_t value);

// The character readout's text for the value's low 21 bits; empty in mode None. The text is always
// valid UTF-8: a surrogate code point, which UTF-8 cannot carry, is drawn as U+FFFD.
std::string characterText(CharMode mode, std::uint64_t value);

}  // namespace vantrel::prog
