// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>

#include "engines/text/ShownNames.h"

namespace {

// An entry of the largest paste, 10,000 characters, full of names ("1+Math.sin(2)*..."): what the
// display draws after every key, and what Backspace reads to find the last name.
std::string longEntry() {
    std::string entry;
    while (entry.size() < 10'000) entry += "1+Math.sin(2)*sind(Math.PI)/";
    return entry;
}

void BM_ShownForm(benchmark::State& bench) {
    const std::string entry = longEntry();
    for (auto _ : bench) benchmark::DoNotOptimize(vantrel::shownForm(entry).data());
}
BENCHMARK(BM_ShownForm)->Unit(benchmark::kMicrosecond);

void BM_LastNameLength(benchmark::State& bench) {
    const std::string entry = longEntry() + "Math.PI";
    for (auto _ : bench) benchmark::DoNotOptimize(vantrel::lastNameLength(entry));
}
BENCHMARK(BM_LastNameLength)->Unit(benchmark::kMicrosecond);

}  // namespace
