// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engines/modes/Diagnostics.h"
#include "engines/modes/ProgReadouts.h"
#include "engines/modes/state.h"

namespace vantrel {

// The flip keys: "8" reverses the bits within each byte, "16" swaps the bytes within each 16-bit word.
enum class FlipSize { Byte, Word };

// The one-operand keys (NOT, NEG) and the word operators the keypad appends (NOR, <<, >>, ROL, ROR).
enum class ProgFunction { Nor, Not, Shl, Shr, Neg, Rol, Ror };

// A cell of the bit readout: bit 0 is the lowest.
struct BitIndex {
    int number = 0;
    friend bool operator==(const BitIndex&, const BitIndex&) = default;
};

// What Programming mode's controls and readouts show, kept as plain values for the interface to draw.
// The initial values are the page's state at start: only the base-10 button lit, letter keys off,
// bit readout shown, character readout hidden.
struct ProgView {
    int activeBase = 10;                         // the base button carrying the active mark
    CharMode activeCharButton = CharMode::None;  // the character button carrying it, if any
    bool binaryButtonActive = false;             // the Binary button's mark
    bool hexDisabled = true;                     // the letter keys A-F and FF
    int wordBits = 64;                           // bit cells above the word are greyed and inert
    bool signedActive = false;                   // the signed-view button's mark
    bool binaryHidden = false;
    std::string bits;  // prog::kBitCount characters, bit 63 first
    std::string charText;
    bool charHidden = true;
    // The value in every base at once, in the rows' order: 16, 10, 8, 2.
    std::array<std::pair<int, std::string>, 4> bases{{{16, "0"}, {10, "0"}, {8, "0"}, {2, "0"}}};

    // One row of the bit readout: row 0 holds bits 63..32, row 1 bits 31..0.
    std::string_view bitRow(int row) const;
};

// The engine of Programming mode: base changes, the 64-bit one-operand keys, the word operators, the
// calculation and the two readouts. The value is never stored; every operation reads it afresh from
// the entry. No operation lets a failure escape: a failed calculation leaves "Error" in the entry and
// one "Prog calc error: ..." line in the diagnostic log.
class ProgEngine {
  public:
    ProgEngine(State& state, DiagnosticLog& diagnostics);

    void setBase(int base);         // 2, 8, 10, 16; any other base is ignored
    // The word's size and view; the entry's value is reduced to the new word at once and written
    // in the view.
    void setWordSize(prog::WordSize size);
    void toggleSigned();
    void setCharMode(CharMode mode);  // the lit mode again gives None
    void toggleBinary();
    void applyBinaryVisibility();
    void flipBytes(FlipSize size);
    void progFunc(ProgFunction function);
    // Flips that bit of the value, as a click on the bit readout's cell does. Only while the readout is
    // shown (Programming mode, Binary on); a bit outside the word is ignored.
    void toggleBit(BitIndex bit);
    void calculate();
    void updateSubDisplays();
    // Puts an entry back, unchanged, in the base, word and view it was made in (a History restore).
    void restore(std::string entry, int base, prog::WordFormat format);

    const ProgView& view() const { return view_; }

  private:
    int base() const;  // state's base, or 10 if it was set to something unusable
    prog::WordFormat format() const;
    std::uint64_t entryValue() const;  // the entry's value reduced to the word
    void replaceEntry(std::uint64_t value);
    // NOT, NEG, the flips and a bit cell compute at once, as "=" does: the entry they leave is a result,
    // so the next digit starts a new number. A change of base, word or view writes a result anew and
    // keeps it one.
    void showResult();
    bool showsResult() const;

    State& state_;
    DiagnosticLog& diagnostics_;
    ProgView view_;
};

}  // namespace vantrel
