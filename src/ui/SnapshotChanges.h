// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include "ui/CalculatorModel.h"
#include "ui/HistorySplice.h"

namespace vantrel {

// Snapshots for a long scripted session: the first is whole (snapshotJson), each later one holds only
// the snapshot members whose value changed since the line before, under the same names. The history
// travels as the page receives it, in "historyEdit" and "historySelected" splices (HistoryMirror), so
// a line's length does not grow with the history. "effects" and "withheld" belong to one event: a line
// holds them only when its event asked something of the host or withheld its key.
class SnapshotChanges {
  public:
    nlohmann::ordered_json next(const CalculatorModel& model, const Effects& effects);

  private:
    bool started_ = false;
    nlohmann::ordered_json lastView_;
    HistoryMirror history_;
};

}  // namespace vantrel
