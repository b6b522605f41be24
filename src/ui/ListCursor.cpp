// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListCursor.h"

#include <algorithm>

namespace vantrel {

std::optional<std::size_t> movedHighlight(Key key, std::optional<std::size_t> highlight, std::size_t start,
                                          std::size_t count) {
    const auto named = key.named();
    // Keys that carry no name, such as typed characters, never move the highlight.
    if (!named) return std::nullopt;
    // For an empty list last is 0, so Home, End and the arrows still return 0; the caller must not
    // use that as an index when count is 0.
    const std::size_t last = count == 0 ? 0 : count - 1;
    switch (*named) {
        case NamedKey::Home:
            return 0;
        case NamedKey::End:
            return last;
        case NamedKey::Down:
        case NamedKey::Up: {
            if (!highlight) return std::min(start, last);
            // A highlight past the end is pulled back first: with count 3 and highlight 9, at is
            // 2, so Down gives 2 and Up gives 1.
            const std::size_t at = std::min(*highlight, last);
            if (*named == NamedKey::Down) return std::min(at + 1, last);
            // Stops at 0 instead of wrapping the unsigned index.
            return at == 0 ? 0 : at - 1;
        }
        case NamedKey::Enter:
        case NamedKey::Escape:
        case NamedKey::Backspace:
        case NamedKey::Tab:
        case NamedKey::Space:
        case NamedKey::Left:
        case NamedKey::Right:
        case NamedKey::PageUp:
        case NamedKey::PageDown:
        case NamedKey::F5:
        case NamedKey::F6:
        case NamedKey::F7:
        case NamedKey::F8:
            break;
    }
    return std::nullopt;
}

}  // namespace vantrel
