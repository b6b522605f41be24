// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusGroups.h"

#include <algorithm>

namespace vantrel {

namespace {

// The index is signed so that a step past either end, such as -1 or count, reads as not usable
// instead of wrapping around as an unsigned value would; bounds are checked before usable is read.
bool usableAt(const GroupShape& shape, std::ptrdiff_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < shape.count() &&
           shape.usable[static_cast<std::size_t>(index)];
}

// The first usable item from `from` on, taking steps of `step` while `inside` holds.
template <typename Inside>
std::optional<std::size_t> firstUsable(const GroupShape& shape, std::ptrdiff_t from, std::ptrdiff_t step,
                                       Inside inside) {
    // The start itself is tested first, and `inside` bounds the walk, so a start already outside
    // the bounds gives none at once.
    for (std::ptrdiff_t i = from; inside(i); i += step)
        if (usableAt(shape, i)) return static_cast<std::size_t>(i);
    return std::nullopt;
}

}  // namespace

// Example: 3 columns, 8 items, at 4: rowStart is 3, rowEnd 6; Left tries 3 and then stops, Up
// tries 1, Down tries 7, and an unusable 7 leaves the keyboard at 4.
std::optional<std::size_t> movedInGroup(Key key, const GroupShape& shape, std::size_t at) {
    const auto named = key.named();
    // A character key, or a group without items, gives none, so the key is not taken as the
    // group's.
    if (!named || shape.count() == 0) return std::nullopt;
    // Zero columns count as one, which keeps the modulo below from dividing by zero.
    const auto columns = static_cast<std::ptrdiff_t>(std::max<std::size_t>(shape.columns, 1));
    const auto count = static_cast<std::ptrdiff_t>(shape.count());
    // An `at` past the end is clamped to the last item.
    const auto here = static_cast<std::ptrdiff_t>(std::min(at, shape.count() - 1));
    const std::ptrdiff_t rowStart = here - here % columns;
    // The last row may be short: with 8 items in rows of 3, the row from 6 ends at 8, not 9.
    const std::ptrdiff_t rowEnd = std::min(rowStart + columns, count);  // one past the row's last item
    const auto inRow = [&](std::ptrdiff_t i) { return i >= rowStart && i < rowEnd; };
    const auto inGroup = [&](std::ptrdiff_t i) { return i >= 0 && i < count; };
    // With one column every row holds a single item, so Left, Right, Home and End walk the whole
    // group instead of a row where they could never move.
    const bool oneColumn = columns == 1;
    std::optional<std::size_t> moved;
    switch (*named) {
        case NamedKey::Left:
            moved = oneColumn ? firstUsable(shape, here - 1, -1, inGroup) : firstUsable(shape, here - 1, -1, inRow);
            break;
        case NamedKey::Right:
            moved = oneColumn ? firstUsable(shape, here + 1, 1, inGroup) : firstUsable(shape, here + 1, 1, inRow);
            break;
        case NamedKey::Up:
            moved = firstUsable(shape, here - columns, -columns, inGroup);
            break;
        case NamedKey::Down:
            moved = firstUsable(shape, here + columns, columns, inGroup);
            break;
        case NamedKey::Home:
            moved = oneColumn ? firstUsable(shape, 0, 1, inGroup) : firstUsable(shape, rowStart, 1, inRow);
            break;
        case NamedKey::End:
            moved = oneColumn ? firstUsable(shape, count - 1, -1, inGroup) : firstUsable(shape, rowEnd - 1, -1, inRow);
            break;
        // Other named keys, such as Tab or Enter, give none.
        default:
            return std::nullopt;
    }
    // At the edge the keyboard stays where it is; the key is still the group's.
    return moved.value_or(static_cast<std::size_t>(here));
}

// TitleBar, Keypad, GraphView and HistoryFooter give false.
bool pressesGroupItem(FocusGroup group) {
    return group == FocusGroup::ProgControls || group == FocusGroup::ProgWord || group == FocusGroup::ProgBases ||
           group == FocusGroup::ProgBits;
}

// An empty group gives 0.
std::size_t usableNear(const GroupShape& shape, std::size_t at) {
    if (shape.count() == 0) return 0;
    const auto here = static_cast<std::ptrdiff_t>(std::min(at, shape.count() - 1));
    const auto count = static_cast<std::ptrdiff_t>(shape.count());
    const auto inGroup = [&](std::ptrdiff_t i) { return i >= 0 && i < count; };
    // The search starts at `here` itself, then falls back to the items before it; for example,
    // with usable {no, yes, no, no} and `at` 3, the forward search finds nothing and the backward
    // one reaches 1.
    if (const auto after = firstUsable(shape, here, 1, inGroup)) return *after;
    if (const auto before = firstUsable(shape, here - 1, -1, inGroup)) return *before;
    return static_cast<std::size_t>(here);
}

}  // namespace vantrel
