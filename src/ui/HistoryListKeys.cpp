// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HistoryListKeys.h"

#include <algorithm>

namespace vantrel {

std::optional<HistoryListStep> historyListKey(std::string_view key, const HistoryListState& state) {
    using Kind = HistoryListStep::Kind;
    const bool moves = key == "ArrowDown" || key == "ArrowUp" || key == "Home" || key == "End";
    const bool acts = key == "Enter" || key == " ";
    if (key == "Tab") return HistoryListStep{Kind::Leave, 0};
    if (state.count == 0) {
        // Enter stays the list's too: it must not calculate behind an empty list the user is looking at.
        if (moves || acts) return HistoryListStep{Kind::Stay, 0};
        return std::nullopt;
    }
    const std::size_t last = state.count - 1;
    if (key == "Home") return HistoryListStep{Kind::Highlight, 0};
    if (key == "End") return HistoryListStep{Kind::Highlight, last};
    if (!state.highlight) {
        if (key == "Escape") return std::nullopt;
        // Reached with Tab, nothing is picked out yet: the first key shows where it stands.
        if (moves || acts)
            return HistoryListStep{Kind::Highlight, std::min(state.selected.value_or(0), last)};
        return std::nullopt;
    }
    const std::size_t at = std::min(*state.highlight, last);
    if (key == "ArrowDown") return HistoryListStep{Kind::Highlight, std::min(at + 1, last)};
    if (key == "ArrowUp") return HistoryListStep{Kind::Highlight, at == 0 ? 0 : at - 1};
    if (key == " ") return HistoryListStep{Kind::Select, at};
    if (key == "Enter") return HistoryListStep{Kind::Restore, at};
    if (key == "Escape") return HistoryListStep{Kind::Leave, 0};
    return std::nullopt;
}

}  // namespace vantrel
