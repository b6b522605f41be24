// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HistoryListKeys.h"

#include <algorithm>

#include "ui/ListCursor.h"

namespace vantrel {

std::optional<HistoryListStep> historyListKey(Key key, const HistoryListState& state) {
    using Kind = HistoryListStep::Kind;
    const bool acts = key == NamedKey::Enter || key == NamedKey::Space;
    if (key == NamedKey::Tab) return HistoryListStep{Kind::Leave, 0};
    const std::size_t start = state.selected.value_or(0);
    const auto moved = movedHighlight(key, state.highlight, start, state.count);
    if (state.count == 0) {
        // Enter stays the list's too: it must not calculate behind an empty list the user is looking at.
        if (moved || acts) return HistoryListStep{Kind::Stay, 0};
        return std::nullopt;
    }
    if (moved) return HistoryListStep{Kind::Highlight, *moved};
    if (!state.highlight) {
        if (key == NamedKey::Escape) return std::nullopt;
        // Reached with Tab, nothing is picked out yet: the first key shows where it stands.
        if (acts) return HistoryListStep{Kind::Highlight, std::min(start, state.count - 1)};
        return std::nullopt;
    }
    const std::size_t at = std::min(*state.highlight, state.count - 1);
    if (key == NamedKey::Space) return HistoryListStep{Kind::Select, at};
    if (key == NamedKey::Enter) return HistoryListStep{Kind::Restore, at};
    if (key == NamedKey::Escape) return HistoryListStep{Kind::Leave, 0};
    return std::nullopt;
}

}  // namespace vantrel
