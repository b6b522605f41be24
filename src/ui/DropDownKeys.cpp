// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DropDownKeys.h"

#include <algorithm>

#include "ui/ListCursor.h"

namespace vantrel {

std::optional<DropDownStep> dropDownKey(Key key, const DropDownState& state) {
    using Kind = DropDownStep::Kind;
    const std::size_t last = state.count == 0 ? 0 : state.count - 1;
    const std::size_t current = std::min(state.current, last);
    const bool choosing = key == NamedKey::Enter || key == NamedKey::Space;
    if (!state.open) {
        if (choosing) return DropDownStep{Kind::Open, current};
        // The arrows open it at the current item, Home and End at either end.
        if (const auto at = movedHighlight(key, std::nullopt, current, state.count))
            return DropDownStep{Kind::Open, *at};
        return std::nullopt;
    }
    if (key == NamedKey::Escape) return DropDownStep{Kind::Close, 0};
    if (key == NamedKey::Tab) return DropDownStep{Kind::Leave, 0};
    if (choosing) {
        // Opened by a click and never moved through: nothing is picked out to choose.
        if (!state.highlight || state.count == 0) return DropDownStep{Kind::Close, 0};
        return DropDownStep{Kind::Choose, std::min(*state.highlight, last)};
    }
    // The first arrow after a click starts from the current item.
    if (const auto at = movedHighlight(key, state.highlight, current, state.count))
        return DropDownStep{Kind::Highlight, *at};
    return std::nullopt;
}

}  // namespace vantrel
