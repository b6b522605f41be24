// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/HistoryList.h"

#include "engines/text/HistoryTexts.h"

namespace vantrel {

namespace {

// The storage index of the entry shown at index (0 = newest).
std::size_t storageIndex(std::size_t size, std::size_t index) {
    // Entries are stored oldest first and shown newest first: with five entries, shown index 0 is
    // storage index 4. index must be below size.
    return size - 1 - index;
}

}  // namespace

void HistoryList::log(std::string raw) {
    std::string shown = historyShownText(raw);
    // The shown text is computed once, when the entry is logged.
    entries_.push_back(HistoryEntry{std::move(raw), std::move(shown), nextId_++});
    // The selection counts from the newest entry, so it moves up one to stay on the same entry.
    if (selected_) ++*selected_;
    ++revision_;
}

void HistoryList::select(std::size_t index) {
    // An out-of-range or unchanged selection leaves revision_ as it is.
    if (index >= entries_.size() || selected_ == index) return;
    selected_ = index;
    ++revision_;
}

void HistoryList::unselect() {
    if (!selected_) return;
    selected_.reset();
    ++revision_;
}

std::optional<std::string> HistoryList::getSelected() const {
    if (!selected_) return std::nullopt;
    return entries_[storageIndex(entries_.size(), *selected_)].raw;
}

std::optional<std::size_t> HistoryList::selectedIndex() const {
    return selected_;
}

void HistoryList::deleteSelected() {
    if (!selected_) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(storageIndex(entries_.size(), *selected_)));
    selected_.reset();
    ++revision_;
}

void HistoryList::deleteLast() {
    if (entries_.empty()) return;
    entries_.pop_back();
    ++revision_;
    if (selected_) {
        // Shown index 0 was the entry just removed, so that selection is dropped; any other
        // selection moves down one to follow its entry.
        if (*selected_ == 0)
            selected_.reset();
        else
            --*selected_;
    }
}

}  // namespace vantrel
