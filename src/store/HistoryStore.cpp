// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/HistoryStore.h"

#include <unistd.h>
#include <exception>
#include <utility>
#include <variant>

#include "store/StateFiles.h"

namespace vantrel {

namespace {

// Begins every console line the store returns, so the diagnostic console shows which part of the
// program wrote it.
constexpr const char* kPrefix = "History store: ";

}  // namespace

// Runs only after a forget that left something behind. The retry's lines and any exception are
// dropped because a destructor has nobody to report to and must not throw.
HistoryStore::~HistoryStore() {
    if (!removalPending_) return;
    std::vector<std::string> ignored;  // nobody is left to tell
    try {
        removeStored(ignored);
    } catch (const std::exception&) {
    }
}

// Clears the notice as it hands it over, so each notice reaches the window once.
std::optional<std::string> HistoryStore::takeNotice() {
    return std::exchange(notice_, std::nullopt);
}

HistoryStore::HistoryStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {}

// Where XDG_STATE_HOME gives no folder, programFolder uses home with .local/state under it.
std::optional<std::filesystem::path> HistoryStore::defaultFolder(const char* xdgStateHome, const char* home) {
    return stateFiles::programFolder(xdgStateHome, home, std::filesystem::path(".local") / "state");
}

HistoryStore::Loaded HistoryStore::load() {
    Loaded loaded;
    try {
        // Temporary files left beside the file by an earlier write are removed before the file is
        // read.
        stateFiles::removeLeftoverTemporaries(folder_, kFileName);
        auto file = stateFiles::readBounded(file_, kMaxFileBytes);
        // A missing file means the setting is off: the session is empty, keepHistory stays false
        // and no notice is given.
        if (file.kind == stateFiles::ReadOutcome::Kind::Missing) return loaded;
        // The file is only ever written while the setting is on, so it stays on even when the file is bad.
        loaded.keepHistory = true;
        std::string why = file.why;
        // A file that was read keeps what salvage gives and takes salvage's reason in place of the
        // read's. A file that could not be read recovers nothing and keeps the read's reason.
        if (file.kind == stateFiles::ReadOutcome::Kind::Read) {
            auto salvaged = keptSessionFormat::salvage(file.text);
            loaded.session = std::move(salvaged.session);
            // An empty reason means the file was whole: no notice, no set-aside and no rewrite.
            if (salvaged.why.empty()) return loaded;
            why = salvaged.why;
        }
        std::string line = kPrefix + file_.string() + " could not be used whole (" + why + ")";
        const std::string kept = loaded.session.entries.empty()
                                     ? "starting with an empty history"
                                     : "starting with the " + std::to_string(loaded.session.entries.size()) +
                                           " entries it held whole";
        const std::string recovered = std::to_string(loaded.session.entries.size()) + " entries recovered";
        // The result holds either the set-aside copy's path or the text of why the rename failed.
        const auto setAside = stateFiles::setAside(file_);
        if (const auto* failure = std::get_if<std::string>(&setAside)) {
            line += " and could not be set aside (" + *failure + ")";
            // The notice says "is damaged" here because the damaged file is still in place.
            notice_ = "The kept history is damaged (" + why + "); " + recovered;
        } else {
            const std::string name = std::get<std::filesystem::path>(setAside).filename().string();
            line += "; it was set aside as " + name;
            notice_ =
                "The kept history was damaged (" + why + "); " + recovered + ", the file kept as " + name;
        }
        loaded.console.push_back(line + "; " + kept);
        // What was recovered is kept at once, so that it and the setting outlast this run.
        if (!loaded.session.entries.empty() || loaded.session.memory) {
            auto lines = keep(loaded.session);
            loaded.console.insert(loaded.console.end(), lines.begin(), lines.end());
        }
    } catch (const std::exception& e) {
        // Whatever was loaded before the exception is returned, including keepHistory if it was
        // already set.
        loaded.console.push_back(kPrefix + std::string("loading failed: ") + e.what());
    }
    return loaded;
}

std::vector<std::string> HistoryStore::forget() {
    // Cleared so that a write failure after the setting is switched on again is reported again.
    failingToWrite_ = false;
    std::vector<std::string> console;
    // removeStored returns false when it added any console line. Any such line leaves the removal
    // pending for the destructor.
    removalPending_ = !removeStored(console);
    if (removalPending_)
        notice_ = "The kept history in " + folder_.string() +
                  " could not be deleted; Keep History is off for this run and it will be tried again";
    return console;
}

// Success is judged by counting lines: the call succeeded only if it added none to console.
bool HistoryStore::removeStored(std::vector<std::string>& console) {
    const std::size_t before = console.size();
    try {
        std::vector<std::filesystem::path> stored{file_};
        std::error_code error;
        // symlink_status lets a link count as present even when it points nowhere. The error_code
        // overload keeps the check from throwing.
        const auto exists = [&](const std::filesystem::path& path) {
            return std::filesystem::exists(std::filesystem::symlink_status(path, error));
        };
        // Numbers are tried from 0 up to the first one with no file, so a copy after a gap in the
        // numbering is not found.
        for (int number = 0; exists(stateFiles::setAsideName(file_, number)); ++number)
            stored.push_back(stateFiles::setAsideName(file_, number));
        for (const auto& path : stored)
            if (auto failure = stateFiles::remove(path)) console.push_back(kPrefix + *failure);
        stateFiles::removeLeftoverTemporaries(folder_, kFileName);
        ::rmdir(
            folder_.c_str());  // only an empty folder: it may hold other things, or not be a folder at all
    } catch (const std::exception& e) {
        console.push_back(kPrefix + std::string("deleting failed: ") + e.what());
    }
    return console.size() == before;
}

std::vector<std::string> HistoryStore::keep(const KeptSession& session) {
    removalPending_ = false;  // switched on again: the file is written anew, nothing is left to delete
    try {
        // write stops adding entries at kMaxFileBytes, so the file it writes stays within the
        // bound that load reads.
        const std::string text = keptSessionFormat::write(session, kMaxFileBytes);
        if (auto failure = stateFiles::writeAtomically(folder_, kFileName, text))
            return writeFailed(*failure);
    } catch (const std::exception& e) {
        return writeFailed(e.what());
    }
    // A success ends a run of failures, so the next failure is reported again.
    failingToWrite_ = false;
    return {};
}

std::vector<std::string> HistoryStore::writeFailed(const std::string& why) {
    // Only the first failure in a run of failures gives a notice and a console line; later ones
    // return nothing.
    if (failingToWrite_) return {};
    failingToWrite_ = true;
    notice_ = "History cannot be kept in " + folder_.string() + " (" + why + ")";
    return {kPrefix + why + "; the history is not being kept"};
}

}  // namespace vantrel
