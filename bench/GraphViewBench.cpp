// SPDX-License-Identifier: GPL-3.0-or-later
// Several curves and the moving view, measured as the window meets them: three long formulas replotted
// by the engine, and wheel steps carried all the way through the interface model to the update the
// page receives. A step must stay within one 60 Hz frame (16 ms); "slowest_ms" is the worst step of a run
// in the thread's own processor time, so a busy machine that preempts the run does not count against it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <string_view>

#include "engines/modes/GraphingEngine.h"
#include "ui/CalculatorModel.h"
#include "ui/EventJson.h"
#include "ui/PageNames.h"
#include "ui/Snapshot.h"
#include "ui/SnapshotStream.h"

namespace {

// The long formula of the single-curve benchmark, and two of the same length and kind.
constexpr std::string_view kLongFormulas[] = {
    "sin(x)*x+cos(2x)/3-tan(x/4)^2+ln(x^2+1)*log(x^2+10)-pi*sin(x/pi)+(x-1)*(x+1)/(x^2+2)"
    "+Math.sqrt(x^2+4)-cos(x)^3+sin(3x)*cos(x/2)+2x/(1+x^2)-Math.cbrt(x)+tan(x/9)*pi-x/7+5"
    "+Math.sinh(x/5)-cos(x)*sin(x)/4",
    "cos(x)*x-sin(2x)/3+tan(x/5)^2-ln(x^2+2)*log(x^2+20)+pi*cos(x/pi)-(x-2)*(x+2)/(x^2+3)"
    "-Math.sqrt(x^2+9)+sin(x)^3-cos(3x)*sin(x/2)-2x/(2+x^2)+Math.cbrt(x)-tan(x/7)*pi+x/9-4"
    "-Math.cosh(x/9)+sin(x)*cos(x)/5",
    "x/3+sin(x/2)*cos(x/3)-tan(x/11)+ln(x^2+3)/log(x^2+30)-pi*cos(x/7)+(x-3)*(x+3)/(x^2+4)"
    "+Math.sqrt(x^2+16)-sin(x)^2+cos(2x)*sin(x/3)+3x/(3+x^2)-Math.cbrt(x/2)+tan(x/13)/pi-x/8"
    "+Math.tanh(x/3)-cos(x/2)*sin(x)/6",
};

void BM_ReplotThreeLongFormulas(benchmark::State& state) {
    vantrel::HistoryList history;
    vantrel::GraphingEngine engine(history);
    engine.init();
    engine.addFormula(1);
    engine.addFormula(2);
    for (int i = 0; i < 3; ++i) engine.setFieldText(vantrel::rightFieldOf(i), kLongFormulas[i]);
    for (auto _ : state) {
        engine.plot();
        benchmark::DoNotOptimize(engine.view().drawing->curve.data());
    }
}

// Poles over a wide view: every sample pair across a pole costs one more evaluation, never a search.
void BM_ReplotPolesOverAMillion(benchmark::State& state, std::string_view formula) {
    vantrel::HistoryList history;
    vantrel::GraphingEngine engine(history);
    engine.init();
    engine.setFieldText(vantrel::GraphField::EqRight, formula);
    engine.setFieldText(vantrel::GraphField::XMin, "-1e6");
    engine.setFieldText(vantrel::GraphField::XMax, "1e6");
    for (auto _ : state) {
        engine.plot();
        benchmark::DoNotOptimize(engine.view().drawing->curve.data());
    }
    state.counters["pieces"] = static_cast<double>(engine.view().drawing->curve.size());
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

vantrel::Event event(std::string_view json) {
    return std::get<vantrel::Event>(vantrel::parseEvent(json));
}

// 100 wheel steps in (and then out) about a point off the centre, each as the page sends it: the model
// zooms, rewrites the bounds, replots three long formulas, and the update for the page is written out.
void BM_HundredWheelStepsThreeCurves(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vantrel::CalculatorModel model("");
        vantrel::SnapshotStream stream;
        model.start();
        model.handle(event(R"({"click": {"action": "setMode", "value": "graphing"}})"));
        model.handle(event(R"({"click": {"action": "addFormula", "value": "1"}})"));
        model.handle(event(R"({"click": {"action": "addFormula", "value": "2"}})"));
        for (int i = 0; i < 3; ++i) {
            const std::string id = i == 0 ? "graphEqRight" : "graphEqRight" + std::to_string(i + 1);
            model.handle(vantrel::FieldEdit{*vantrel::graphFieldFromId(id), std::string(kLongFormulas[i])});
        }
        benchmark::DoNotOptimize(vantrel::jsonLine(stream.next(model, {})));
        state.ResumeTiming();
        for (int step = 0; step < 100; ++step) {
            const double start = threadMilliseconds();
            const auto effects = model.handle(event(step < 50 ? R"({"pointer": {"kind": "wheel", "x": 200, "y": 90, "width": 300, "height": 300, "deltaY": -100}})"
                                                              : R"({"pointer": {"kind": "wheel", "x": 200, "y": 90, "width": 300, "height": 300, "deltaY": 100}})"));
            benchmark::DoNotOptimize(vantrel::jsonLine(stream.next(model, effects)));
            slowest = std::max(slowest, threadMilliseconds() - start);
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["per_step_ms"] =
        benchmark::Counter(100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ReplotThreeLongFormulas)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplotPolesOverAMillion, tan10x, "tan(10x)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplotPolesOverAMillion, reciprocal, "1/x")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HundredWheelStepsThreeCurves)->Unit(benchmark::kMillisecond);
