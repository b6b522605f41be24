// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/ProgEngine.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engines/modes/ProgCalculation.h"
#include "engines/text/ProgNumbers.h"

namespace vantrel {

namespace {

bool isUsableBase(int base) {
    return base == 8 || base == 10 || base == 16;
}

std::uint64_t reverseBitsInEachByte(std::uint64_t x) {
    x = ((x >> 1) & 0x5555555555555555u) | ((x & 0x5555555555555555u) << 1);
    x = ((x >> 2) & 0x3333333333333333u) | ((x & 0x3333333333333333u) << 2);
    return ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((x & 0x0F0F0F0F0F0F0F0Fu) << 4);
}

std::uint64_t swapBytesInEachWord(std::uint64_t x) {
    return ((x >> 8) & 0x00FF00FF00FF00FFu) | ((x & 0x00FF00FF00FF00FFu) << 8);
}

// The infix words the operator keys append, with one space on each side.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kInfixWords{{
    {"nor", " NOR "},
    {"shl", " << "},
    {"shr", " >> "},
    {"rol", " ROL "},
    {"ror", " ROR "},
}};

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

void ProgEngine::replaceEntry(std::uint64_t value) {
    state_.input = prog::writeValue(value, base());
}

void ProgEngine::setBase(std::string_view text) {
    if (text == "8") setBase(8);
    if (text == "10") setBase(10);
    if (text == "16") setBase(16);
}

void ProgEngine::setBase(int newBase) {
    if (!isUsableBase(newBase)) return;
    // The whole value, not its low 64 bits: a base change never loses digits.
    const mpz_class value = prog::readValue(state_.input, base());
    state_.base = newBase;
    state_.input = prog::writeValue(value, newBase);
    view_.activeBase = newBase;
    view_.hexDisabled = newBase != 16;
    updateSubDisplays();
}

void ProgEngine::setCharMode(std::string_view text) {
    CharMode mode;
    if (text == "ascii")
        mode = CharMode::Ascii;
    else if (text == "unicode")
        mode = CharMode::Unicode;
    else if (text == "none")
        mode = CharMode::None;
    else
        return;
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

void ProgEngine::flipBytes(std::string_view size) {
    const std::uint64_t value = prog::readLow64(state_.input, base());
    if (size == "8")
        replaceEntry(reverseBitsInEachByte(value));
    else if (size == "16")
        replaceEntry(swapBytesInEachWord(value));
    else
        return;
    updateSubDisplays();
}

void ProgEngine::progFunc(std::string_view function) {
    if (function == "not" || function == "neg") {
        const std::uint64_t value = prog::readLow64(state_.input, base());
        // Unsigned arithmetic is modulo 2^64: ~v is 2^64 - 1 - v, and 0 - v the two's complement.
        replaceEntry(function == "not" ? ~value : std::uint64_t{0} - value);
        updateSubDisplays();
        return;
    }
    for (const auto& [name, word] : kInfixWords) {
        if (name == function) {
            state_.input += word;  // also after "0" and "Error": neither is replaced
            updateSubDisplays();
            return;
        }
    }
}

void ProgEngine::toggleBit(std::string_view bit) {
    if (state_.mode != Mode::Programmer || !state_.showBinary) return;  // nobody can click a hidden cell
    int number = -1;
    const auto [end, error] = std::from_chars(bit.data(), bit.data() + bit.size(), number);
    if (error != std::errc{} || end != bit.data() + bit.size() || number < 0 || number >= prog::kBitCount ||
        bit != std::to_string(number))
        return;
    // Like NOT, this works on the leading run's low 64 bits: whatever follows the run is dropped.
    replaceEntry(prog::readLow64(state_.input, base()) ^ (std::uint64_t{1} << number));
    updateSubDisplays();
}

void ProgEngine::calculate() {
    const prog::CalcOutcome outcome = prog::calculateEntry(state_.input, base());
    if (outcome.value) {
        replaceEntry(*outcome.value);
    } else {
        state_.input = "Error";
        diagnostics_.write("Prog calc error: " + outcome.error);
    }
    updateSubDisplays();
}

void ProgEngine::updateSubDisplays() {
    const std::uint64_t value = prog::readLow64(state_.input, base());
    // Rebuilt on every call, also while hidden, so showing it again needs no refresh.
    view_.bits = prog::bitString(value);
    view_.charHidden = state_.charMode == CharMode::None;
    view_.charText = prog::characterText(state_.charMode, value);
}

}  // namespace vantrel
