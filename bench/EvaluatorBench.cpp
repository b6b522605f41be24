// SPDX-License-Identifier: GPL-3.0-or-later
// The graph workload side by side with muParser, and the number text forms side by side with the
// standard library's std::to_chars / std::from_chars, in one run. Per-item times are reported as the
// counter "per_item" (seconds per evaluation or per conversion).
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/text/NumberForms.h"

namespace {

// The step between samples is 20/300 = 1/15, so i = 0 gives -10, i = 150 gives 0 and i = 300 gives
// 10.
constexpr int kSamples = 301;  // one redraw of a graph

// The graph's x values over [-10, 10], as the plot writes them into a formula.
const std::vector<double>& samples() {
    // The lambda runs once, on the first call, and every benchmark then shares the same vector.
    static const std::vector<double> values = [] {
        std::vector<double> xs;
        // 20.0 * i is divided before the offset is added, so the last sample lands on 10 exactly:
        // -10 + 20.0 * 300 / 300.
        for (int i = 0; i < kSamples; ++i) xs.push_back(-10.0 + 20.0 * i / (kSamples - 1));
        return xs;
    }();
    return values;
}

// The formula "sin(x)*x" with x filled in as "(" + formatNumber(x) + ")", in each evaluator's own spelling.
std::vector<std::string> graphTexts(const std::string& sine) {
    std::vector<std::string> texts;
    for (double x : samples()) {
        // The parentheses keep a negative sample whole inside the product, e.g.
        // "Math.sin((-10))*(-10)" rather than "*-10".
        std::string value = "(" + vantrel::formatNumber(x) + ")";
        texts.push_back(sine + "(" + value + ")*" + value);
    }
    return texts;
}

// The counter's value is multiplied by the iteration count, divided by elapsed time and then
// inverted. For example, 301 items over 1000 iterations in 0.5 s gives 602000 per second, which
// inverts to about 1.66 µs per item.
void reportPerItem(benchmark::State& state, std::size_t itemsPerIteration) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * itemsPerIteration));
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(itemsPerIteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void GraphRedraw_Vantrel(benchmark::State& state) {
    // The texts are built before the timed loop, so only evaluate is measured.
    const std::vector<std::string> texts = graphTexts("Math.sin");
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::optional<double> y = vantrel::ExpressionEvaluator::evaluate(text);
            benchmark::DoNotOptimize(y);
        }
    }
    reportPerItem(state, texts.size());
}
BENCHMARK(GraphRedraw_Vantrel);

void GraphRedraw_MuParser(benchmark::State& state) {
    const std::vector<std::string> texts = graphTexts("sin");
    // Both lists come from the same samples in the same order, so texts[i] and ourTexts[i] hold
    // the same x.
    const std::vector<std::string> ourTexts = graphTexts("Math.sin");
    mu::Parser parser;
    // Both evaluators must agree on the workload before their times mean anything.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        parser.SetExpr(texts[i]);
        std::optional<double> ours = vantrel::ExpressionEvaluator::evaluate(ourTexts[i]);
        // The absolute tolerance is 1e-12. An empty result from our evaluator also counts as
        // disagreement.
        if (!ours || std::fabs(parser.Eval() - *ours) > 1e-12) {
            state.SkipWithError(("the evaluators disagree on " + texts[i]).c_str());
            // Returning here means the timed loop never runs for a mismatched workload.
            return;
        }
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            // SetExpr is called for every text, so muParser's parse of each sample is timed along
            // with its evaluation.
            parser.SetExpr(text);
            double y = parser.Eval();
            benchmark::DoNotOptimize(y);
        }
    }
    reportPerItem(state, texts.size());
}
BENCHMARK(GraphRedraw_MuParser);

// Each text form next to the standard library's nearest equivalent, over the graph's x values.
template <typename Format>
void formatAll(benchmark::State& state, Format format) {
    for (auto _ : state) {
        for (double x : samples()) {
            auto text = format(x);
            benchmark::DoNotOptimize(text);
        }
    }
    reportPerItem(state, samples().size());
}

// The buffer is filled from its start, and the string is cut at result.ptr, where to_chars stopped
// writing.
std::string toChars(double x, std::chars_format form, std::optional<int> precision) {
    char buffer[400];
    // When precision is empty, the plain overload writes the shortest text that reads back as x,
    // and form is ignored.
    auto result = precision ? std::to_chars(buffer, buffer + sizeof buffer, x, form, *precision)
                            : std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

void Shortest_formatNumber(benchmark::State& state) {
    // formatNumber goes in directly as Format, so the loop calls it with one double.
    formatAll(state, vantrel::formatNumber);
}
void Shortest_to_chars(benchmark::State& state) {
    // Passing nullopt picks the shortest overload, the counterpart of formatNumber.
    formatAll(state, [](double x) { return toChars(x, std::chars_format::general, std::nullopt); });
}
void Fixed4_formatFixed(benchmark::State& state) {
    formatAll(state, [](double x) { return vantrel::formatFixed(x, 4); });
}
void Fixed4_to_chars(benchmark::State& state) {
    // Fixed with precision 4 writes four digits after the point, e.g. -10 becomes "-10.0000".
    formatAll(state, [](double x) { return toChars(x, std::chars_format::fixed, 4); });
}
void Precision10_formatPrecision(benchmark::State& state) {
    formatAll(state, [](double x) { return vantrel::formatPrecision(x, 10); });
}
void Precision10_to_chars(benchmark::State& state) {
    formatAll(state, [](double x) { return toChars(x, std::chars_format::general, 10); });
}
void Exponential6_formatExponential(benchmark::State& state) {
    formatAll(state, [](double x) { return vantrel::formatExponential(x, 6); });
}
void Exponential6_to_chars(benchmark::State& state) {
    formatAll(state, [](double x) { return toChars(x, std::chars_format::scientific, 6); });
}
BENCHMARK(Shortest_formatNumber);
BENCHMARK(Shortest_to_chars);
BENCHMARK(Fixed4_formatFixed);
BENCHMARK(Fixed4_to_chars);
BENCHMARK(Precision10_formatPrecision);
BENCHMARK(Precision10_to_chars);
BENCHMARK(Exponential6_formatExponential);
BENCHMARK(Exponential6_to_chars);

// Reading the shortest texts back.
void ReadBack_parseLeadingNumber(benchmark::State& state) {
    std::vector<std::string> texts;
    // Both read-back benchmarks parse exactly the formatNumber texts, so they time the same input.
    for (double x : samples()) texts.push_back(vantrel::formatNumber(x));
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(vantrel::parseLeadingNumber(text));
    }
    reportPerItem(state, texts.size());
}
void ReadBack_from_chars(benchmark::State& state) {
    std::vector<std::string> texts;
    for (double x : samples()) texts.push_back(vantrel::formatNumber(x));
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double x = 0;
            // Any parse error is not examined. x keeps 0 when nothing is read.
            std::from_chars(text.data(), text.data() + text.size(), x);
            benchmark::DoNotOptimize(x);
        }
    }
    reportPerItem(state, texts.size());
}
BENCHMARK(ReadBack_parseLeadingNumber);
BENCHMARK(ReadBack_from_chars);

}  // namespace
