// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/modes/Drawing.h"
#include "engines/modes/GraphView.h"
#include "engines/modes/GraphViewport.h"
#include "engines/modes/HistoryList.h"
#include "engines/text/HistoryTexts.h"

namespace vantrel {

// Graphing mode: plots y as a formula in x, or x as a formula in y when the left side reads "x", on a
// 300 by 300 surface over the rectangle that the four bound fields set. Every change redraws; "PLOT"
// also logs the graph to the history.
class GraphingEngine {
  public:
    static constexpr double kSurfaceSize = 300;
    static constexpr int kSamples = 301;

    explicit GraphingEngine(HistoryList& history);

    // Start-up: keypad input goes to the right equation until another field is focused.
    void init();

    // Keypad input. Without a focused field it edits the last focused one; with one, the field takes its
    // typing itself and the texts stay. Redraws either way.
    void append(std::string_view value);
    void backspace();

    // Logs "P: left = right\nX: xmin to xmax\nY: ymin to ymax", then redraws.
    void commit();

    // Redraws the surface from the six fields.
    void plot();

    // What the layout reports about its fields.
    void focusField(GraphField field);
    void blurField();                                         // the focus left the graphing fields
    void editField(GraphField field, std::string_view text);  // the user typed: new text, then a redraw
    // A change by the program itself (restore, clear): no redraw; the caller plots when it is done.
    void setFieldText(GraphField field, std::string_view text);

    // A restored graph entry's formulas: the first (when it read cleanly) and as many further ones as it
    // lists, up to three in all; a further one that did not read cleanly comes back empty.
    void restoreFormulas(const std::optional<TextPair>& first, const std::vector<std::optional<TextPair>>& further);

    // Further formulas: a new empty one at index (its field takes the keypad), or formula index gone with
    // the later ones moving up. Out of place (a fourth formula, the only one) changes nothing.
    void addFormula(int index);
    void removeFormula(int index);

    // The view: zoom by factor about the centre or about a point given as fractions of the surface
    // (0 at the left and top edges); pan by fractions of the spans (right and up positive); back to the
    // default bounds. The bound fields follow every change.
    void zoom(double factor, double across = 0.5, double down = 0.5);
    void pan(double right, double up);
    void resetView();
    // A drag: the plane point under grab stays under the pointer as it moves (surface places).
    void grab(Point surface);
    void dragTo(Point surface);

    // The trace: steps along the selected curve's samples (starting at the middle when off), to the
    // first or last sample, to the previous or next curve, to the sample nearest a surface point, or to the
    // value of a number being typed (char by char; erase takes the last one back). Ends with endTrace.
    void traceStep(int steps);
    void traceToEnd(bool last);
    void traceCurve(int delta);
    void traceNearest(Point surface);
    void traceType(char c);
    void traceErase();
    void endTrace();
    bool tracing() const { return view_.trace.has_value(); }
    bool typingJump() const { return view_.trace && !view_.trace->jumpText.empty(); }

    const GraphView& view() const { return view_; }

  private:
    std::string& fieldText(GraphField field);
    void setBounds(const GraphBounds& b);
    void startTraceIfOff();
    // The trace's readout and mark from its curve and value, without resampling the curves.
    void refreshTrace();

    HistoryList& history_;
    GraphView view_;
};

}  // namespace vantrel
