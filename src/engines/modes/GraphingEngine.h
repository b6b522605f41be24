// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engines/modes/GraphView.h"
#include "engines/modes/HistoryList.h"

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

    const GraphView& view() const { return view_; }

  private:
    std::string& fieldText(GraphField field);

    HistoryList& history_;
    GraphView view_;
};

}  // namespace vantrel
