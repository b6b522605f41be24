// SPDX-License-Identifier: GPL-3.0-or-later
// What ends an open menu or a History selection: neither may outlive the person's attention and then
// decide what Escape, a key or a copy does.
#include "ui/CalculatorModel.h"

namespace vantrel {

bool CalculatorModel::closeOpenMenus() {
    if (!menuOpen_ && !convert_.view().openMenu) return false;
    menuOpen_ = false;
    convert_.closeMenus();
    return true;
}

void CalculatorModel::closeMainMenuUnlessItsOwn(ActionName action) {
    // The menu box toggles it; the menu's items close it once they have run.
    if (action == ActionName::ToggleMenu) return;
    menuOpen_ = false;
}

void CalculatorModel::selectOrUnselect(std::size_t index) {
    if (history_.selectedIndex() == index)
        history_.unselect();
    else
        history_.select(index);
}

bool CalculatorModel::clearsNotice(const Event& event) {
    // Only what the person does: not the rates service answering, nor the page starting or moving focus.
    return !std::holds_alternative<RatesOutcome>(event) && !std::holds_alternative<PageStart>(event) &&
           !std::holds_alternative<FieldFocus>(event) && !std::holds_alternative<ClockSet>(event);
}

}  // namespace vantrel
