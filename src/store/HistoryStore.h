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
// Nothing in the folder can stop the calculator: a file that cannot be read or understood is set aside as
// history.json.corrupt and the run starts with an empty history, the setting still on; a folder that
// cannot be written leaves the calculator going. Each such event gives a line for the diagnostic console,
// returned as a value: the store prints nothing itself.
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

    bool keepHistory() const { return keepHistory_; }
    // Switching on stores the session at once; switching off deletes everything stored.
    std::vector<std::string> setKeepHistory(bool on, const KeptSession& session);
    // After every change of the history or the memory; does nothing while the setting is off.
    std::vector<std::string> save(const KeptSession& session);

    // The interface's request: a change of the setting switches it (storing or deleting), otherwise the
    // session is saved.
    std::vector<std::string> apply(bool keepHistory, const KeptSession& session);

    const std::filesystem::path& file() const { return file_; }

  private:
    std::vector<std::string> writeFailed(const std::string& why);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool keepHistory_ = false;
    bool failingToWrite_ = false;  // reported once, not at every change
};

}  // namespace vantrel
