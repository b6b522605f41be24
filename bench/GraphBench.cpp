// SPDX-License-Identifier: GPL-3.0-or-later
// One full redraw of the graph (rewriting, 301 sample evaluations, drawing data), side by side with
// the bare evaluation of the same 301 sample texts: the difference is the engine's own share.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/modes/GraphRewriter.h"
#include "engines/modes/GraphingEngine.h"
#include "engines/text/NumberForms.h"

namespace {

// 200 characters, the variable appearing often, as a user might build it from the keypad.
constexpr std::string_view kLongFormula =
    "sin(x)*x+cos(2x)/3-tan(x/4)^2+ln(x^2+1)*log(x^2+10)-pi*sin(x/pi)+(x-1)*(x+1)/(x^2+2)"
    "+Math.sqrt(x^2+4)-cos(x)^3+sin(3x)*cos(x/2)+2x/(1+x^2)-Math.cbrt(x)+tan(x/9)*pi-x/7+5"
    "+Math.sinh(x/5)-cos(x)*sin(x)/4";

void replot(benchmark::State& state, std::string_view formula) {
    vantrel::HistoryList history;
    vantrel::GraphingEngine engine(history);
    engine.init();
    engine.setFieldText(vantrel::GraphField::EqRight, formula);
    for (auto _ : state) {
        engine.plot();
        benchmark::DoNotOptimize(engine.view().drawing->curve.data());
    }
    const auto& curve = engine.view().drawing->curve;
    state.counters["chars"] = static_cast<double>(formula.size());
    state.counters["points"] = static_cast<double>(curve.empty() ? 0 : curve[0].size());
}

// The 301 texts of the default rectangle, built beforehand; only their evaluation is timed.
void evaluateSamples(benchmark::State& state, std::string_view formula) {
    const std::string rewritten = vantrel::GraphRewriter::rewrite(formula);
    std::vector<std::string> texts;
    for (int p = 0; p <= 300; ++p) {
        const std::string value = "(" + vantrel::formatNumber(-10 + (p / 300.0) * 20) + ")";
        std::string text;
        for (char c : rewritten) {
            if (c == 'x' || c == 'X')
                text += value;
            else
                text += c;
        }
        texts.push_back(std::move(text));
    }
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(vantrel::ExpressionEvaluator::evaluate(text));
}

void BM_ReplotSinTimesX(benchmark::State& state) {
    replot(state, "sin(x)*x");
}
void BM_ReplotTan(benchmark::State& state) {
    replot(state, "tan(x)");
}
void BM_ReplotLongFormula(benchmark::State& state) {
    replot(state, kLongFormula);
}
void BM_EvaluateOnlySinTimesX(benchmark::State& state) {
    evaluateSamples(state, "sin(x)*x");
}
void BM_EvaluateOnlyTan(benchmark::State& state) {
    evaluateSamples(state, "tan(x)");
}
void BM_EvaluateOnlyLongFormula(benchmark::State& state) {
    evaluateSamples(state, kLongFormula);
}

BENCHMARK(BM_ReplotSinTimesX)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluateOnlySinTimesX)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplotTan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluateOnlyTan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplotLongFormula)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluateOnlyLongFormula)->Unit(benchmark::kMicrosecond);

}  // namespace
