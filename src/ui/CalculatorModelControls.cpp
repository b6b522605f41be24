// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the window's boxes and the History list: the boxes do on Enter or Space what a click
// on them does, and the list is moved through like an open menu, its entries chosen as a click and
// "Restore" choose them.
#include <algorithm>

#include "ui/CalculatorModel.h"
#include "ui/HistoryListKeys.h"
#include "ui/KeyTable.h"

namespace vantrel {

namespace {

// The click on a box: its action, and whether the box lies in the History panel.
ActionClick clickOf(Control box) {
    switch (box) {
        case Control::CloseBox:
            return ActionClick{Action{ActionName::CloseApp, {}}, false};
        case Control::MinimizeBox:
            return ActionClick{Action{ActionName::ToggleMinimize, {}}, false};
        case Control::HistoryCloseBox:
        case Control::HistoryList:
            break;
    }
    return ActionClick{Action{ActionName::ToggleHistory, {}}, true};
}

}  // namespace

bool CalculatorModel::onControlKey(Key key, Control control) {
    if (control == Control::HistoryList) return onHistoryListKey(key);
    if (!pressesBox(key)) return false;
    onActionClick(clickOf(control));
    pending_.withheld = withholdsTakenKey(key);
    return true;
}

bool CalculatorModel::onHistoryListKey(Key key) {
    // The list answers the keyboard only while it is shown.
    if (!historyOpen_) return false;
    const auto step = historyListKey(key, {historyHighlight(), history_.selectedIndex(), history_.size()});
    if (!step) return false;
    using Kind = HistoryListStep::Kind;
    const auto entryId = [this](std::size_t index) { return history_.entries()[index].id; };
    switch (step->kind) {
        case Kind::Highlight:
            historyHighlight_ = entryId(step->index);
            break;
        case Kind::Select:
            history_.select(step->index);
            break;
        case Kind::Restore:
            history_.select(step->index);
            onActionClick(ActionClick{Action{ActionName::RestoreHistory, {}}, true});
            historyHighlight_.reset();
            break;
        case Kind::Leave:
            historyHighlight_.reset();
            break;
        case Kind::Stay:
            break;
    }
    pending_.withheld = withholdsTakenKey(key);
    return true;
}

std::optional<std::size_t> CalculatorModel::historyHighlight() const {
    if (!historyHighlight_) return std::nullopt;
    // Ids fall strictly from the newest entry down.
    const NewestFirst entries = history_.entries();
    const auto it =
        std::lower_bound(entries.begin(), entries.end(), *historyHighlight_,
                         [](const HistoryEntry& entry, std::uint64_t id) { return entry.id > id; });
    if (it == entries.end() || it->id != *historyHighlight_) return std::nullopt;
    return static_cast<std::size_t>(it - entries.begin());
}

void CalculatorModel::moveHistoryHighlightTo(std::size_t index) {
    if (historyHighlight_ && index < history_.size()) historyHighlight_ = history_.entries()[index].id;
}

}  // namespace vantrel
