// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/KeptSession.h"

namespace vantrel {

// Keeps the history and the memory between runs while "Keep History" is on, in one file of its own
// folder ($XDG_STATE_HOME/vantrel-calc/history.json). The file exists exactly while the setting is on, so
// it carries the setting too: off at the first start, nothing stored while off, and switching off deletes
// what was stored. Every write replaces the whole file atomically (see stateFiles::writeAtomically).
//
// Nothing in the folder can stop the calculator: a file that cannot be read or understood is set aside
// under a name no earlier copy holds (history.json.corrupt, then .corrupt.1, .corrupt.2, ...) and the run
// starts with the entries it still held whole, the setting still on; a folder that cannot be written
// leaves the calculator going. Each such event gives a line for the diagnostic console, returned as a
// value, and a one-line notice for the person at the window (takeNotice): the store prints nothing itself.
// The setting itself is the interface's: the store keeps or forgets as it is told, and holds no copy of it.
class HistoryStore {
  public:
    static constexpr std::size_t kMaxFileBytes = 8 << 20;
    static constexpr const char* kFileName = "history.json";

    explicit HistoryStore(std::filesystem::path folder);

    // $XDG_STATE_HOME/vantrel-calc, or $HOME/.local/state/vantrel-calc where XDG_STATE_HOME is unset or
    // not an absolute path; nothing when neither gives an absolute path. Arguments may be null.
    static std::optional<std::filesystem::path> defaultFolder(const char* xdgStateHome, const char* home);

    struct Loaded {
        bool keepHistory = false;
        KeptSession session;
        std::vector<std::string> console;
    };
    // Once at start: the setting and, while it is on, what the last run kept.
    Loaded load();

    // The setting is on: the session replaces whatever is stored (the first keep writes the file).
    std::vector<std::string> keep(const KeptSession& session);
    // The setting went off: everything stored is deleted.
    std::vector<std::string> forget();

    const std::filesystem::path& file() const { return file_; }

    // The message for the window about the last load or request, once; nothing when all went well.
    std::optional<std::string> takeNotice();

    // A removal that failed when the setting went off is tried again at the end of the run.
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

  private:
    std::vector<std::string> writeFailed(const std::string& why);
    // Removes the file and every set-aside copy; false (with the lines) where something stayed.
    bool removeStored(std::vector<std::string>& console);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool failingToWrite_ = false;  // reported once, not at every change
    bool removalPending_ = false;  // the setting is off but what was stored could not all be removed
    std::optional<std::string> notice_;
};

}  // namespace vantrel
