// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's way through the main menu and the converter's select boxes: the same choices a click
// makes, reached with Enter, Space, the arrow keys, Home, End, Escape and Tab.
#include <algorithm>

#include "ui/CalculatorModel.h"
#include "ui/KeyTable.h"
#include "ui/MainMenu.h"

namespace vantrel {

namespace {

SelectBox selectBoxOf(DropDown dropDown) {
    switch (dropDown) {
        case DropDown::From:
            return SelectBox::From;
        case DropDown::To:
            return SelectBox::To;
        case DropDown::MainMenu:
        case DropDown::Category:
            break;
    }
    return SelectBox::Category;
}

std::size_t placeOf(const std::vector<std::string>& items, const std::string& value) {
    const auto it = std::find(items.begin(), items.end(), value);
    return it == items.end() ? 0 : static_cast<std::size_t>(it - items.begin());
}

}  // namespace

bool CalculatorModel::onDropDownKey(Key key, DropDown dropDown) {
    if (dropDown == DropDown::MainMenu) {
        const DropDownState menu{menuOpen_, menuHighlight_, mainMenuItemOf(state_.mode),
                                 mainMenuItems().size()};
        const auto step = dropDownKey(key, menu);
        if (!step) return false;
        stepMainMenu(*step);
        pending_.withheld = withholdsTakenKey(key);
        return true;
    }
    // A select box answers the keyboard only where it is shown.
    if (state_.mode != Mode::Convert) return false;
    const SelectBox box = selectBoxOf(dropDown);
    const auto items = selectItems(box);
    const ConvertView& view = convert_.view();
    const std::string& chosen = box == SelectBox::Category ? view.category
                                : box == SelectBox::From   ? view.from
                                                           : view.to;
    const bool open = view.openMenu == box;
    const std::optional<std::size_t> highlight =
        open && selectHighlight_ ? std::optional(placeOf(items, *selectHighlight_)) : std::nullopt;
    const auto step = dropDownKey(key, {open, highlight, placeOf(items, chosen), items.size()});
    if (!step) return false;
    stepSelect(box, *step);
    pending_.withheld = withholdsTakenKey(key);
    return true;
}

void CalculatorModel::stepMainMenu(const DropDownStep& step) {
    using Kind = DropDownStep::Kind;
    switch (step.kind) {
        case Kind::Open:
            // As a click on the menu box: the select menus close.
            convert_.closeMenus();
            menuOpen_ = true;
            menuHighlight_ = step.index;
            break;
        case Kind::Highlight:
            menuHighlight_ = step.index;
            break;
        case Kind::Choose:
            // As a click on the item: a mode, History or Keep History, each of which closes the menu.
            // The keys then go back to the calculator, so that the next Enter calculates.
            onActionClick(ActionClick{mainMenuItems()[step.index], false});
            pending_.focus = FocusGroup::Keypad;
            break;
        case Kind::Close:
        case Kind::Leave:
            menuOpen_ = false;
            break;
    }
}

void CalculatorModel::stepSelect(SelectBox box, const DropDownStep& step) {
    using Kind = DropDownStep::Kind;
    const auto items = selectItems(box);
    switch (step.kind) {
        case Kind::Open:
            convert_.clickTrigger(box);  // opens it, closing the others
            if (step.index < items.size()) selectHighlight_ = items[step.index];
            break;
        case Kind::Highlight:
            if (step.index < items.size()) selectHighlight_ = items[step.index];
            break;
        case Kind::Choose:
            onSelectClick(SelectClick{box, items[step.index]});  // picks it and closes the menu
            break;
        case Kind::Close:
        case Kind::Leave:
            convert_.closeMenus();
            break;
    }
}

std::vector<std::string> CalculatorModel::selectItems(SelectBox box) const {
    switch (box) {
        case SelectBox::From:
            return convert_.view().fromMenu;
        case SelectBox::To:
            return convert_.view().toMenu;
        case SelectBox::Category:
            break;
    }
    std::vector<std::string> keys;
    for (const UnitCategory& category : unitCategories()) keys.emplace_back(category.key);
    return keys;
}

void CalculatorModel::forgetClosedHighlights() {
    if (!menuOpen_) menuHighlight_.reset();
    if (!convert_.view().openMenu) selectHighlight_.reset();
    // A hidden list, or an entry deleted, leaves nothing highlighted.
    if (!historyOpen_ || !historyHighlight()) historyHighlight_.reset();
}

}  // namespace vantrel
