// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DropDownKeys.h"

#include <algorithm>

namespace vantrel {

namespace {

bool isChoosingKey(std::string_view key) {
    return key == "Enter" || key == " ";
}

}  // namespace

std::optional<DropDownStep> dropDownKey(std::string_view key, const DropDownState& state) {
    using Kind = DropDownStep::Kind;
    const std::size_t last = state.count == 0 ? 0 : state.count - 1;
    const std::size_t current = std::min(state.current, last);
    if (!state.open) {
        if (isChoosingKey(key) || key == "ArrowDown" || key == "ArrowUp")
            return DropDownStep{Kind::Open, current};
        if (key == "Home") return DropDownStep{Kind::Open, 0};
        if (key == "End") return DropDownStep{Kind::Open, last};
        return std::nullopt;
    }
    if (key == "Escape") return DropDownStep{Kind::Close, 0};
    if (key == "Tab") return DropDownStep{Kind::Leave, 0};
    if (isChoosingKey(key)) {
        // Opened by a click and never moved through: nothing is picked out to choose.
        if (!state.highlight || state.count == 0) return DropDownStep{Kind::Close, 0};
        return DropDownStep{Kind::Choose, std::min(*state.highlight, last)};
    }
    if (key == "Home") return DropDownStep{Kind::Highlight, 0};
    if (key == "End") return DropDownStep{Kind::Highlight, last};
    if (key == "ArrowDown" || key == "ArrowUp") {
        // The first arrow after a click starts from the current item.
        if (!state.highlight) return DropDownStep{Kind::Highlight, current};
        const std::size_t at = std::min(*state.highlight, last);
        return DropDownStep{Kind::Highlight,
                            key == "ArrowDown" ? std::min(at + 1, last) : (at == 0 ? 0 : at - 1)};
    }
    return std::nullopt;
}

}  // namespace vantrel
