/*
 * Keeps the history newest first, with an optional selected index and a revision count that rises
 * on each change. Each entry holds its raw text, its shown text from historyShownText and a rising
 * id.
 */
#include "engines/HistoryList.h"

#include "engines/EntryText.h"

namespace vantrel {

void HistoryList::log(std::string raw) {
    // Newest first: inserting at the front keeps indices equal to what the panel shows.
    std::string shown = historyShownText(raw);
    entries_.insert(entries_.begin(), HistoryEntry{std::move(raw), std::move(shown), nextId_++});
    // Moves the selection down with its entry, so it still marks the same text.
    if (selected_) ++*selected_;
    ++revision_;
}

void HistoryList::select(std::size_t index) {
    if (index >= entries_.size() || selected_ == index) return;
    selected_ = index;
    ++revision_;
}

std::optional<std::string> HistoryList::getSelected() const {
    if (!selected_) return std::nullopt;
    return entries_[*selected_].raw;
}

std::optional<std::size_t> HistoryList::selectedIndex() const {
    return selected_;
}

void HistoryList::deleteSelected() {
    if (!selected_) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*selected_));
    selected_.reset();
    ++revision_;
}

void HistoryList::deleteLast() {
    if (entries_.empty()) return;
    // Removes the newest entry, the one at index 0; a selection on it is cleared, and any other
    // selection shifts up by one.
    entries_.erase(entries_.begin());
    ++revision_;
    if (selected_) {
        if (*selected_ == 0)
            selected_.reset();
        else
            --*selected_;
    }
}

}  // namespace vantrel
