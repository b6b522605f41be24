// SPDX-License-Identifier: GPL-3.0-or-later
// Several formulas on one graph, and the trace that reads them: which formula sits where after an add or
// a remove, which curve is marked as failing, and what the trace shows as it moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/modes/GraphingEngine.h"

namespace vantrel {
namespace {

struct GraphFormulas : testing::Test {
    HistoryList history;
    GraphingEngine engine{history};
    GraphFormulas() { engine.init(); }

    const GraphView& view() const { return engine.view(); }
    std::vector<std::string> rights() const {
        std::vector<std::string> texts;
        for (int i = 0; i < view().formulaCount; ++i) texts.push_back(view().text(rightFieldOf(i)));
        return texts;
    }
    void setFormula(int i, std::string_view left, std::string_view right) {
        engine.setFieldText(leftFieldOf(i), left);
        engine.setFieldText(rightFieldOf(i), right);
    }
    TraceReadout trace() const { return view().traceReadout.value_or(TraceReadout{-1, "off", "off"}); }
};

TEST_F(GraphFormulas, AddAndRemoveKeepTheOthersInOrder) {
    engine.addFormula(1);
    engine.setFieldText(GraphField::EqRight2, "x^2");
    EXPECT_EQ(view().lastFocused, GraphField::EqRight2) << "the new field takes the keypad";
    engine.addFormula(1);  // in between: the second moves down
    engine.setFieldText(GraphField::EqRight2, "x");
    EXPECT_EQ(rights(), (std::vector<std::string>{"sin(x)*x", "x", "x^2"}));
    engine.addFormula(3);  // a fourth: nothing
    EXPECT_EQ(view().formulaCount, 3);

    engine.removeFormula(0);
    EXPECT_EQ(rights(), (std::vector<std::string>{"x", "x^2"}));
    EXPECT_EQ(view().drawing->furtherCurves.size(), 1u);
    EXPECT_EQ(view().drawing->furtherCurves[0].style.dash, (std::vector<double>{8, 5})) << "second is dashed";
    engine.removeFormula(1);
    engine.removeFormula(0);  // the only formula stays
    EXPECT_EQ(rights(), (std::vector<std::string>{"x"}));
    EXPECT_EQ(view().eqRight2, "") << "a removed formula leaves no text behind";
    EXPECT_EQ(view().lastFocused, GraphField::EqRight) << "the keypad never types into a removed field";
}

TEST_F(GraphFormulas, OnlyAFormulaThatDrawsNothingIsMarked) {
    engine.addFormula(1);
    engine.addFormula(2);
    setFormula(0, "y", "sin(");
    setFormula(1, "y", "1/x");
    setFormula(2, "y", "  ");
    engine.plot();
    EXPECT_EQ(view().failed, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(view().drawing->curve.empty());
    EXPECT_EQ(view().drawing->furtherCurves[0].pieces.size(), 2u) << "the others still draw";
}

TEST_F(GraphFormulas, TraceStepsAlongTheSamplesAndSaysWhereTheCurveIsUndefined) {
    setFormula(0, "y", "1/x");
    engine.plot();
    engine.traceStep(1);  // the first key shows the trace in the middle
    EXPECT_EQ(trace().x, "0");
    EXPECT_EQ(trace().y, "undefined");
    EXPECT_TRUE(view().drawing->traceMark.empty());
    engine.traceStep(1);
    EXPECT_EQ(trace().x, "0.06666666667");
    EXPECT_EQ(trace().y, "15");
    engine.traceStep(-10);
    EXPECT_EQ(trace().x, "-0.6");
    engine.traceToEnd(true);
    EXPECT_EQ(trace().x, "10");
    engine.traceStep(5);  // past the end stays at the end
    EXPECT_EQ(trace().x, "10");
    EXPECT_EQ(trace().y, "0.1");
    ASSERT_EQ(view().drawing->traceMark.size(), 2u);
    EXPECT_EQ(view().drawing->traceMark[0].from, (Point{295, 143.5}));
}

TEST_F(GraphFormulas, TraceOfAnXFormulaMovesUpTheYAxis) {
    engine.addFormula(1);
    setFormula(1, "x", "y^2");
    engine.plot();
    engine.traceCurve(1);
    EXPECT_EQ(trace().curve, 1);
    engine.traceToEnd(true);
    EXPECT_EQ(trace().y, "10");
    EXPECT_EQ(trace().x, "100");
    engine.traceStep(3);  // right is toward larger y: stays at the top
    engine.traceStep(-15);
    EXPECT_EQ(trace().y, "9");
    EXPECT_EQ(trace().x, "81");
}

TEST_F(GraphFormulas, TypedNumberJumpsTheTraceAndBringsTheViewAlong) {
    setFormula(0, "y", "x^2");
    engine.plot();
    engine.traceStep(0);
    for (char c : std::string("-2.5")) engine.traceType(c);
    EXPECT_EQ(trace().x, "-2.5");
    EXPECT_EQ(trace().y, "6.25");
    engine.traceType('x');  // not part of a number: ignored
    EXPECT_EQ(view().trace->jumpText, "-2.5");
    engine.traceErase();
    engine.traceErase();
    engine.traceType('0');
    EXPECT_EQ(trace().x, "-20") << "outside the view";
    EXPECT_EQ(view().xMin, "-30");
    EXPECT_EQ(view().xMax, "-10");
}

TEST_F(GraphFormulas, PointerTracesTheNearestCurve) {
    engine.addFormula(1);
    setFormula(0, "y", "0");
    setFormula(1, "y", "5");
    engine.plot();
    engine.traceNearest({60, 80});  // y = 5 lies at 75 on the surface, y = 0 at 150
    EXPECT_EQ(trace().curve, 1);
    EXPECT_EQ(trace().x, "-6");
    engine.traceNearest({61, 140});
    EXPECT_EQ(trace().curve, 0);
    engine.endTrace();
    EXPECT_FALSE(view().traceReadout);
}

// Poles over a wide view: the pen lifts at each, and no segment runs from beyond one edge to beyond the
// other, which would draw a false vertical line.
TEST_F(GraphFormulas, NoLineAcrossPolesOverAWideView) {
    for (const char* formula : {"tan(10x)", "1/x", "1/(x-0.5)"}) {
        setFormula(0, "y", formula);
        engine.setFieldText(GraphField::XMin, "-1e6");
        engine.setFieldText(GraphField::XMax, "1e6");
        engine.plot();
        for (const auto& piece : view().drawing->curve)
            for (std::size_t i = 1; i < piece.size(); ++i)
                EXPECT_FALSE((piece[i - 1].y < 0 && piece[i].y > 300) || (piece[i - 1].y > 300 && piece[i].y < 0))
                    << formula << " at sample " << piece[i].x;
    }
}

TEST_F(GraphFormulas, PlotEntryListsEveryFormulaAndRestoreBringsThemBack) {
    engine.addFormula(1);
    setFormula(1, "x", "y^2");
    engine.commit();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.entries()[0].raw, "P: y = sin(x)*x\nP: x = y^2\nX: -10 to 10\nY: -10 to 10");

    engine.removeFormula(1);
    engine.restoreFormulas(TextPair{"y", "x"}, {TextPair{"x", "y^2"}, std::nullopt});
    EXPECT_EQ(rights(), (std::vector<std::string>{"x", "y^2", ""}));
    EXPECT_EQ(view().eqLeft2, "x");
}

}  // namespace
}  // namespace vantrel
