// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

struct HistoryEntry {
    std::string raw;       // exactly as logged; the restore reads it back
    std::string shown;     // plain text for the panel: historyShownText(raw)
    std::uint64_t id = 0;  // unique for the run and rising: newest first, the ids fall strictly
};

// A history's entries, newest first (index 0 is the newest), read in place.
class NewestFirst {
  public:
    explicit NewestFirst(const std::vector<HistoryEntry>& oldestFirst) : entries_(&oldestFirst) {}
    const HistoryEntry& operator[](std::size_t index) const {
        return (*entries_)[entries_->size() - 1 - index];
    }
    const HistoryEntry& front() const { return entries_->back(); }
    std::size_t size() const { return entries_->size(); }
    bool empty() const { return entries_->empty(); }
    auto begin() const { return entries_->rbegin(); }
    auto end() const { return entries_->rend(); }

  private:
    const std::vector<HistoryEntry>* entries_;
};

// The results of the current run, newest first, with at most one selected entry.
class HistoryList {
  public:
    // Puts a new, unselected entry at the top.
    void log(std::string raw);

    // Marks the entry at index (0 = newest) as the only selected one; an index past the end does nothing.
    void select(std::size_t index);
    // No entry selected any more.
    void unselect();
    std::optional<std::string> getSelected() const;
    std::optional<std::size_t> selectedIndex() const;

    void deleteSelected();
    void deleteLast();  // the newest entry

    NewestFirst entries() const { return NewestFirst(entries_); }
    std::size_t size() const { return entries_.size(); }
    // Changes with every change of the entries or the selection.
    std::uint64_t revision() const { return revision_; }

  private:
    // Oldest first, so that logging an entry, the common change, costs the same at any length.
    std::vector<HistoryEntry> entries_;
    std::optional<std::size_t> selected_;
    std::uint64_t nextId_ = 1;
    std::uint64_t revision_ = 0;
};

}  // namespace vantrel
