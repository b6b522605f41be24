// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/ProgEngine.h"

#include <cstdint>

#include "engines/modes/ProgCalculation.h"
#include "engines/text/Glyphs.h"
#include "engines/text/ProgNumbers.h"

namespace vantrel {

namespace {

bool isUsableBase(int base) {
    return base == 2 || base == 8 || base == 10 || base == 16;
}

std::uint64_t reverseBitsInEachByte(std::uint64_t x) {
    x = ((x >> 1) & 0x5555555555555555u) | ((x & 0x5555555555555555u) << 1);
    x = ((x >> 2) & 0x3333333333333333u) | ((x & 0x3333333333333333u) << 2);
    return ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((x & 0x0F0F0F0F0F0F0F0Fu) << 4);
}

std::uint64_t swapBytesInEachWord(std::uint64_t x) {
    return ((x >> 8) & 0x00FF00FF00FF00FFu) | ((x & 0x00FF00FF00FF00FFu) << 8);
}

// The infix word an operator key appends, with one space on each side; none for the one-operand keys.
std::string_view infixWord(ProgFunction function) {
    switch (function) {
        case ProgFunction::Nor:
            return " NOR ";
        case ProgFunction::Shl:
            return " << ";
        case ProgFunction::Shr:
            return " >> ";
        case ProgFunction::Rol:
            return " ROL ";
        case ProgFunction::Ror:
            return " ROR ";
        case ProgFunction::Not:
        case ProgFunction::Neg:
            break;
    }
    return {};
}

}  // namespace

std::string_view ProgView::bitRow(int row) const {
    constexpr std::size_t kRowLength = prog::kBitCount / prog::kBitRows;
    if (row < 0 || row >= prog::kBitRows || bits.size() != prog::kBitCount) return {};
    return std::string_view(bits).substr(static_cast<std::size_t>(row) * kRowLength, kRowLength);
}

ProgEngine::ProgEngine(State& state, DiagnosticLog& diagnostics) : state_(state), diagnostics_(diagnostics) {
    updateSubDisplays();
}

int ProgEngine::base() const {
    return isUsableBase(state_.base) ? state_.base : 10;
}

prog::WordFormat ProgEngine::format() const {
    return {state_.wordSize, state_.signedView};
}

std::uint64_t ProgEngine::entryValue() const {
    return prog::readWord(state_.input, base(), format());
}

void ProgEngine::replaceEntry(std::uint64_t value) {
    state_.input = prog::writeWord(value, base(), format());
}

void ProgEngine::showResult() {
    state_.shownValue = ShownValue{state_.input, 0};
}

bool ProgEngine::showsResult() const {
    return state_.shownValue && state_.shownValue->from == 0 && state_.shownValue->entry == state_.input;
}

void ProgEngine::setBase(int newBase) {
    if (!isUsableBase(newBase)) return;
    const bool result = showsResult();
    if (format() == prog::WordFormat{}) {
        // The whole value, not its low 64 bits: in the unsigned 64-bit view a base change never loses
        // digits.
        const mpz_class value = prog::readValue(state_.input, base());
        state_.base = newBase;
        state_.input = prog::writeValue(value, newBase);
    } else {
        const std::uint64_t value = entryValue();
        state_.base = newBase;
        replaceEntry(value);
    }
    if (result) showResult();
    view_.activeBase = newBase;
    view_.hexDisabled = newBase != 16;
    updateSubDisplays();
}

void ProgEngine::setWordSize(prog::WordSize size) {
    const bool result = showsResult();
    // The signed view keeps the number a wider word can hold (its sign bit is copied up); the
    // unsigned view keeps the bits. A narrower word keeps only its own bits either way.
    const std::uint64_t bits = entryValue();
    const std::uint64_t value =
        state_.signedView ? static_cast<std::uint64_t>(prog::signedValue(bits, state_.wordSize)) : bits;
    state_.wordSize = size;
    replaceEntry(value);
    if (result) showResult();
    updateSubDisplays();
}

void ProgEngine::toggleSigned() {
    const bool result = showsResult();
    const std::uint64_t value = entryValue();
    state_.signedView = !state_.signedView;
    replaceEntry(value);
    if (result) showResult();
    updateSubDisplays();
}

void ProgEngine::restore(std::string entry, int newBase, prog::WordFormat newFormat) {
    if (!isUsableBase(newBase)) return;
    state_.base = newBase;
    state_.wordSize = newFormat.size;
    state_.signedView = newFormat.isSigned;
    state_.input = entry.empty() ? "0" : std::move(entry);
    view_.activeBase = newBase;
    view_.hexDisabled = newBase != 16;
    updateSubDisplays();
}

void ProgEngine::setCharMode(CharMode mode) {
    // Pressing the lit button again turns the readout off.
    state_.charMode = state_.charMode == mode ? CharMode::None : mode;
    updateSubDisplays();
    view_.activeCharButton = state_.charMode;
}

void ProgEngine::toggleBinary() {
    state_.showBinary = !state_.showBinary;
    applyBinaryVisibility();
}

void ProgEngine::applyBinaryVisibility() {
    view_.binaryHidden = !state_.showBinary;
    view_.binaryButtonActive = state_.showBinary;
}

void ProgEngine::flipBytes(FlipSize size) {
    const std::uint64_t value = entryValue();
    replaceEntry(size == FlipSize::Byte ? reverseBitsInEachByte(value) : swapBytesInEachWord(value));
    showResult();
    updateSubDisplays();
}

void ProgEngine::progFunc(ProgFunction function) {
    if (function == ProgFunction::Not || function == ProgFunction::Neg) {
        const std::uint64_t value = entryValue();
        // Unsigned arithmetic is modulo 2^64, and so modulo the word once reduced: ~v is the
        // complement, 0 - v the two's-complement negation.
        replaceEntry(function == ProgFunction::Not ? ~value : std::uint64_t{0} - value);
        showResult();
    } else {
        state_.input += infixWord(function);  // also after "0" and "Error": neither is replaced
    }
    updateSubDisplays();
}

void ProgEngine::toggleBit(BitIndex bit) {
    if (state_.mode != Mode::Programmer || !state_.showBinary) return;  // nobody can click a hidden cell
    if (bit.number < 0 || bit.number >= prog::bitCount(state_.wordSize)) return;
    // Like NOT, this works on the leading run's value: whatever follows the run is dropped.
    replaceEntry(entryValue() ^ (std::uint64_t{1} << bit.number));
    showResult();
    updateSubDisplays();
}

void ProgEngine::calculate() {
    const prog::CalcOutcome outcome = prog::calculateEntry(state_.input, base(), format());
    if (outcome.value) {
        replaceEntry(*outcome.value);
    } else {
        state_.input = kErrorText;
        diagnostics_.write("Prog calc error: " + outcome.error);
    }
    updateSubDisplays();
}

void ProgEngine::updateSubDisplays() {
    const std::uint64_t value = entryValue();
    view_.wordBits = prog::bitCount(state_.wordSize);
    view_.signedActive = state_.signedView;
    for (auto& [rowBase, text] : view_.bases) text = prog::writeWord(value, rowBase, format());
    // Rebuilt on every call, also while hidden, so showing it again needs no refresh.
    view_.bits = prog::bitString(value);
    view_.charHidden = state_.charMode == CharMode::None;
    view_.charText = prog::characterText(state_.charMode, value);
}

}  // namespace vantrel
