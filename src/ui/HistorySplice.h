// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engines/modes/HistoryList.h"

namespace vantrel {

// What a viewer of the History panel has been shown, and the splices that bring it up to date:
//   "historyEdit": {"start": i, "remove": n, "insert": [shown texts]}   (when entries changed)
//   "historySelected": index or null                                    (when the selection changed)
// Both members are added to the given update. The first call inserts the whole history.
class HistoryMirror {
  public:
    void update(const HistoryList& history, nlohmann::ordered_json& into);

  private:
    std::optional<std::uint64_t> revision_;
    std::vector<std::uint64_t> shownIds_;  // oldest first, like the history's own storage
    std::optional<std::size_t> shownSelected_;
};

}  // namespace vantrel
