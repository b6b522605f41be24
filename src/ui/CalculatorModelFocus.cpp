// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's groups: which groups the window shows, how their items lie, where each group's one Tab
// stop is, and what the arrow keys, Home, End, Enter and Space do in them. The page only puts the focus
// where this says.
#include <algorithm>
#include <array>

#include "ui/CalculatorModel.h"
#include "ui/FocusGroups.h"
#include "ui/KeyTable.h"

namespace vantrel {

namespace {

// The keypads by mode, as the page lays them out: shown keys and columns. Basic mode shows the four
// right-hand columns of the standard keypad.
struct KeypadShape {
    std::size_t count;
    std::size_t columns;
};
constexpr std::array<KeypadShape, 5> kKeypads{{
    {20, 4},   // basic
    {50, 10},  // scientific
    {42, 7},   // programmer
    {25, 5},   // graphing
    {20, 4},   // convert
}};

// The programmer keypad's letter keys (D E F, A B C, FF), greyed outside base 16.
constexpr std::array<std::size_t, 7> kLetterKeys{3, 4, 5, 10, 11, 12, 38};

constexpr std::size_t kBitColumns = 32;
constexpr std::size_t kAddFormulaKey = 3;  // the graph's view keys: +, −, 0, f+

// What Enter and Space press on Programming mode's controls, in the page's order.
struct PageAction {
    std::string_view name;
    std::optional<std::string> value;
};
const std::vector<PageAction>& pressedActions(FocusGroup group) {
    static const std::vector<PageAction> controls{{"setCharMode", "ascii"}, {"setCharMode", "unicode"},
                                                   {"toggleBinary", std::nullopt}, {"setBase", "2"},
                                                   {"setBase", "8"},        {"setBase", "10"},
                                                   {"setBase", "16"}};
    static const std::vector<PageAction> word{{"setWordSize", "64"}, {"setWordSize", "32"}, {"setWordSize", "16"},
                                              {"setWordSize", "8"}, {"toggleSigned", std::nullopt}};
    static const std::vector<PageAction> bases{{"setBase", "16"}, {"setBase", "10"}, {"setBase", "8"},
                                               {"setBase", "2"}};
    static const std::vector<PageAction> none;
    switch (group) {
        case FocusGroup::ProgControls:
            return controls;
        case FocusGroup::ProgWord:
            return word;
        case FocusGroup::ProgBases:
            return bases;
        case FocusGroup::TitleBar:
        case FocusGroup::ProgBits:
        case FocusGroup::Keypad:
        case FocusGroup::GraphView:
        case FocusGroup::HistoryFooter:
            break;
    }
    return none;
}

GroupShape allUsable(std::size_t count, std::size_t columns) {
    return GroupShape{columns, std::vector<bool>(count, true)};
}

}  // namespace

bool CalculatorModel::groupShown(FocusGroup group) const {
    const bool programmer = state_.mode == Mode::Programmer;
    switch (group) {
        case FocusGroup::TitleBar:
        case FocusGroup::Keypad:
            return true;
        case FocusGroup::ProgControls:
        case FocusGroup::ProgWord:
        case FocusGroup::ProgBases:
            return programmer;
        case FocusGroup::ProgBits:
            return programmer && !prog_.view().binaryHidden;
        case FocusGroup::GraphView:
            return state_.mode == Mode::Graphing;
        case FocusGroup::HistoryFooter:
            return historyOpen_;
    }
    return false;
}

GroupShape CalculatorModel::groupShape(FocusGroup group) const {
    switch (group) {
        case FocusGroup::TitleBar:
            return allUsable(3, 3);  // close, minimise, menu
        case FocusGroup::ProgControls:
            return allUsable(pressedActions(group).size(), pressedActions(group).size());
        case FocusGroup::ProgWord:
            return allUsable(pressedActions(group).size(), pressedActions(group).size());
        case FocusGroup::ProgBases:
            return allUsable(pressedActions(group).size(), 1);  // one row per base, under each other
        case FocusGroup::ProgBits: {
            GroupShape shape = allUsable(2 * kBitColumns, kBitColumns);
            // Cell i shows bit 63 - i; the cells above the word do nothing.
            for (std::size_t i = 0; i < shape.count(); ++i)
                shape.usable[i] = static_cast<int>(shape.count() - 1 - i) < prog_.view().wordBits;
            return shape;
        }
        case FocusGroup::Keypad: {
            const KeypadShape keypad = kKeypads[static_cast<std::size_t>(state_.mode)];
            GroupShape shape = allUsable(keypad.count, keypad.columns);
            if (state_.mode == Mode::Programmer && prog_.view().hexDisabled)
                for (std::size_t letter : kLetterKeys) shape.usable[letter] = false;
            return shape;
        }
        case FocusGroup::GraphView: {
            GroupShape shape = allUsable(4, 4);
            shape.usable[kAddFormulaKey] = graph_.view().formulaCount < kMaxFormulas;
            return shape;
        }
        case FocusGroup::HistoryFooter:
            return allUsable(2, 2);  // Restore, Clear
    }
    return {};
}

std::size_t& CalculatorModel::rememberedPlace(FocusGroup group) {
    // Each mode has its own keypad, so each remembers its own key.
    if (group == FocusGroup::Keypad) return keypadPlaces_[static_cast<std::size_t>(state_.mode)];
    return groupPlaces_[static_cast<std::size_t>(group)];
}

std::size_t CalculatorModel::groupPlace(FocusGroup group) const {
    const std::size_t remembered = group == FocusGroup::Keypad
                                       ? keypadPlaces_[static_cast<std::size_t>(state_.mode)]
                                       : groupPlaces_[static_cast<std::size_t>(group)];
    return usableNear(groupShape(group), remembered);
}

std::vector<std::pair<FocusGroup, std::size_t>> CalculatorModel::focusPlaces() const {
    std::vector<std::pair<FocusGroup, std::size_t>> places;
    for (const FocusGroup group : kFocusGroups)
        if (groupShown(group)) places.emplace_back(group, groupPlace(group));
    return places;
}

void CalculatorModel::placeKeysAfterPress(const Action& action) {
    // A formula's remove key goes with its formula, or is the next formula's now: the keys go on to "f+",
    // which can add one again, rather than to nowhere or onto a key that would remove another formula.
    if (action.name != ActionName::RemoveFormula || !groupShown(FocusGroup::GraphView)) return;
    rememberedPlace(FocusGroup::GraphView) = kAddFormulaKey;
    pending_.focus = FocusGroup::GraphView;
}

void CalculatorModel::reachGroupItem(const FocusPlace& place) {
    if (!groupShown(place.group) || !place.index) return;
    const GroupShape shape = groupShape(place.group);
    if (*place.index < shape.count() && shape.usable[*place.index]) rememberedPlace(place.group) = *place.index;
}

bool CalculatorModel::onGroupKey(Key key, const FocusPlace& place) {
    if (!groupShown(place.group)) return false;
    const GroupShape shape = groupShape(place.group);
    if (shape.count() == 0) return false;
    // The page's word on where the focus is wins over what was remembered.
    std::size_t& remembered = rememberedPlace(place.group);
    const std::size_t focused = std::min(place.index.value_or(remembered), shape.count() - 1);
    if (const auto moved = movedInGroup(key, shape, usableNear(shape, focused))) {
        remembered = *moved;
        pending_.withheld = true;
        return true;
    }
    if (!pressesBox(key) || !pressesGroupItem(place.group)) return false;
    pending_.withheld = true;
    // Only the item the focus is on is pressed, and only when it does something.
    if (!shape.usable[focused]) return true;
    remembered = focused;
    const std::size_t pressed = focused;
    if (place.group == FocusGroup::ProgBits) {
        onActionClick(ActionClick{readAction("toggleBit", std::to_string(shape.count() - 1 - pressed)), false});
        return true;
    }
    const PageAction& action = pressedActions(place.group)[pressed];
    onActionClick(ActionClick{readAction(action.name, action.value), false});
    return true;
}

}  // namespace vantrel
