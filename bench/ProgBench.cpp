// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "engines/modes/Diagnostics.h"
#include "engines/modes/ProgEngine.h"
#include "engines/modes/state.h"
#include "engines/text/ProgNumbers.h"

namespace {

// A 20,000-digit entry, the size a long paste or repeated base changes can build.
std::string longEntry(char first, char rest) {
    return first + std::string(19999, rest);
}

// Base change of the whole entry, which keeps every digit; the entry is put back before each change.
void BM_ProgSetBase(benchmark::State& bench, int from, int to) {
    const std::string entry = longEntry('7', from == 16 ? 'F' : '7');  // valid in every base
    vantrel::State state;
    vantrel::DiagnosticLog log;
    vantrel::ProgEngine engine(state, log);
    for (auto _ : bench) {
        state.input = entry;
        state.base = from;
        engine.setBase(to);
        benchmark::DoNotOptimize(state.input.data());
    }
}
BENCHMARK_CAPTURE(BM_ProgSetBase, dec_to_hex, 10, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgSetBase, hex_to_dec, 16, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgSetBase, oct_to_dec, 8, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgSetBase, dec_to_dec, 10, 10)->Unit(benchmark::kMillisecond);

// The refresh after every key in Programming mode: both readouts from the entry's low 64 bits.
void BM_ProgUpdateSubDisplays(benchmark::State& bench, int base) {
    vantrel::State state;
    vantrel::DiagnosticLog log;
    vantrel::ProgEngine engine(state, log);
    state.input = longEntry('9', '7');
    state.base = base;
    state.charMode = vantrel::CharMode::Unicode;
    for (auto _ : bench) {
        engine.updateSubDisplays();
        benchmark::DoNotOptimize(engine.view().bits.data());
    }
}
BENCHMARK_CAPTURE(BM_ProgUpdateSubDisplays, base10, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgUpdateSubDisplays, base16, 16)->Unit(benchmark::kMicrosecond);

// Programming mode's =, evaluated exactly: 1,001 full-width 64-bit values joined by 1,000 operators of
// every kind (arithmetic, division into fractions, bit operators, shifts), written in the base.
std::string thousandOperatorEntry(int base) {
    constexpr std::array<const char*, 10> kOperators{"+", "*", "-", "&", "|", "/", "^", "<<", "%", ">>"};
    std::mt19937_64 random(42);
    const auto write = [base](std::uint64_t value) {
        if (base == 2) return vantrel::prog::writeValue(value, 2);
        char number[32];
        std::snprintf(number, sizeof number, base == 16 ? "%llX" : "%llu", static_cast<unsigned long long>(value));
        return std::string(number);
    };
    std::string entry = write(random());
    for (int i = 0; i < 1000; ++i) {
        entry += kOperators[static_cast<std::size_t>(i) % kOperators.size()];
        entry += write(random() | 1);
    }
    return entry;
}

void BM_ProgCalculateThousandOperators(benchmark::State& bench, int base, vantrel::prog::WordFormat format) {
    const std::string entry = thousandOperatorEntry(base);
    vantrel::State state;
    vantrel::DiagnosticLog log;
    vantrel::ProgEngine engine(state, log);
    state.base = base;
    state.wordSize = format.size;
    state.signedView = format.isSigned;
    for (auto _ : bench) {
        state.input = entry;
        engine.calculate();
        benchmark::DoNotOptimize(state.input.data());
    }
    if (state.input == "Error") bench.SkipWithError("the entry did not evaluate");
}
using vantrel::prog::WordFormat;
using vantrel::prog::WordSize;
// The same entry in every word and view: the operands stay 64-bit texts, the word only changes what >>
// and the final reduction do.
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base10, 10, WordFormat{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base16, 16, WordFormat{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base10_64_signed, 10, WordFormat{WordSize::Bits64, true})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base10_32_signed, 10, WordFormat{WordSize::Bits32, true})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base16_32, 16, WordFormat{WordSize::Bits32, false})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base10_16_signed, 10, WordFormat{WordSize::Bits16, true})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base16_16, 16, WordFormat{WordSize::Bits16, false})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base10_8_signed, 10, WordFormat{WordSize::Bits8, true})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base2_8, 2, WordFormat{WordSize::Bits8, false})
    ->Unit(benchmark::kMicrosecond);
// The signed view reads every number of bases 2, 8 and 16 as a bit pattern of the word.
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base16_64_signed, 16, WordFormat{WordSize::Bits64, true})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgCalculateThousandOperators, base2_8_signed, 2, WordFormat{WordSize::Bits8, true})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
