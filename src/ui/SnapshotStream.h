// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include "ui/CalculatorModel.h"
#include "ui/HistorySplice.h"

namespace vantrel {

// Feeds the page: after each event only what changed travels, so a key press stays cheap however
// long the history has grown. Each update is
//   {"changed": {<snapshot members that differ from the last update>},
//    "effects": {...}, "withheld": bool,
//    "historyEdit": {"start": i, "remove": n, "insert": [shown texts]},   (when entries changed)
//    "historySelected": index or null}                                     (when the selection changed)
// The first update carries every member the page reads and the whole history as one insertion. Within
// "convert", "fromMenu" and "toMenu" are left out while they stay the same.
class SnapshotStream {
  public:
    nlohmann::ordered_json next(const CalculatorModel& model, const Effects& effects);

  private:
    nlohmann::ordered_json lastView_;
    HistoryMirror history_;
};

}  // namespace vantrel
