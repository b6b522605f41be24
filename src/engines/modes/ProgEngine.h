// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engines/modes/Diagnostics.h"
#include "engines/modes/ProgReadouts.h"
#include "engines/modes/state.h"

namespace vantrel {

// What Programming mode's controls and readouts show, kept as plain values for the interface to draw.
// The initial values are the page's state at start: only the base-10 button lit, letter keys off,
// bit readout shown, character readout hidden.
struct ProgView {
    int activeBase = 10;                         // the base button carrying the active mark
    CharMode activeCharButton = CharMode::None;  // the character button carrying it, if any
    bool binaryButtonActive = false;             // the Binary button's mark
    bool hexDisabled = true;                     // the letter keys A-F and FF
    bool binaryHidden = false;
    std::string bits;  // prog::kBitCount characters, bit 63 first
    std::string charText;
    bool charHidden = true;

    // One row of the bit readout: row 0 holds bits 63..32, row 1 bits 31..0.
    std::string_view bitRow(int row) const;
};

// The engine of Programming mode: base changes, the 64-bit one-operand keys, the word operators, the
// calculation and the two readouts. The value is never stored; every operation reads it afresh from
// the entry. No operation lets a failure escape: a failed calculation leaves "Error" in the entry and
// one "Prog calc error: ..." line in the diagnostic log. Unknown argument texts are ignored.
class ProgEngine {
  public:
    ProgEngine(State& state, DiagnosticLog& diagnostics);

    void setBase(std::string_view base);      // "8", "10", "16"
    void setBase(int base);                   // 8, 10, 16
    void setCharMode(std::string_view mode);  // "ascii", "unicode", "none"; the lit mode again gives "none"
    void toggleBinary();
    void applyBinaryVisibility();
    void flipBytes(std::string_view size);     // "8": bits within each byte; "16": bytes within each word
    void progFunc(std::string_view function);  // "not", "neg", "nor", "shl", "shr", "rol", "ror"
    // "0".."63": flips that bit of the value, as a click on the bit readout's cell does. Only while the
    // readout is shown (Programming mode, Binary on); other texts are ignored.
    void toggleBit(std::string_view bit);
    void calculate();
    void updateSubDisplays();

    const ProgView& view() const { return view_; }

  private:
    int base() const;  // state's base, or 10 if it was set to something unusable
    void replaceEntry(std::uint64_t value);

    State& state_;
    DiagnosticLog& diagnostics_;
    ProgView view_;
};

}  // namespace vantrel
