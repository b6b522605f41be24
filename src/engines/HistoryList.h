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
    std::uint64_t id = 0;  // unique for the run, so a view can tell which entries it already shows
};

// The results of the current run, newest first, with at most one selected entry.
class HistoryList {
  public:
    // Puts a new, unselected entry at the top.
    void log(std::string raw);

    // Marks the entry at index (0 = newest) as the only selected one; an index past the end does nothing.
    void select(std::size_t index);
    std::optional<std::string> getSelected() const;
    std::optional<std::size_t> selectedIndex() const;

    void deleteSelected();
    void deleteLast();  // the newest entry

    const std::vector<HistoryEntry>& entries() const { return entries_; }  // newest first
    std::size_t size() const { return entries_.size(); }
    // Changes with every change of the entries or the selection.
    std::uint64_t revision() const { return revision_; }

  private:
    std::vector<HistoryEntry> entries_;  // index 0 is the newest
    std::optional<std::size_t> selected_;
    std::uint64_t nextId_ = 1;
    std::uint64_t revision_ = 0;
};

}  // namespace vantrel
