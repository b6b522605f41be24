// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/HistoryStore.h"

#include <unistd.h>
#include <exception>
#include <variant>

#include "store/StateFiles.h"

namespace vantrel {

namespace {

constexpr const char* kPrefix = "History store: ";

}  // namespace

HistoryStore::HistoryStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {}

std::optional<std::filesystem::path> HistoryStore::defaultFolder(const char* xdgStateHome, const char* home) {
    // The XDG base directory rules ignore a relative path.
    if (xdgStateHome && std::filesystem::path(xdgStateHome).is_absolute())
        return std::filesystem::path(xdgStateHome) / "vantrel-calc";
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local" / "state" / "vantrel-calc";
    return std::nullopt;
}

HistoryStore::Loaded HistoryStore::load() {
    Loaded loaded;
    try {
        stateFiles::removeLeftoverTemporaries(folder_, kFileName);
        auto file = stateFiles::readBounded(file_, kMaxFileBytes);
        if (file.kind == stateFiles::ReadOutcome::Kind::Missing) {
            keepHistory_ = false;
            loaded.keepHistory = false;
            return loaded;
        }
        // The file is only ever written while the setting is on, so it stays on even when the file is bad.
        keepHistory_ = true;
        loaded.keepHistory = true;
        std::string why = file.why;
        if (file.kind == stateFiles::ReadOutcome::Kind::Read) {
            auto session = keptSessionFormat::read(file.text);
            if (auto* good = std::get_if<KeptSession>(&session)) {
                loaded.session = std::move(*good);
                return loaded;
            }
            why = std::get<std::string>(session);
        }
        std::string line = kPrefix + file_.string() + " could not be used (" + why + ")";
        if (auto failure = stateFiles::setAside(file_))
            line += " and could not be set aside (" + *failure + ")";
        else
            line += "; it was set aside as " + file_.filename().string() + ".corrupt";
        loaded.console.push_back(line + "; starting with an empty history");
    } catch (const std::exception& e) {
        loaded.console.push_back(kPrefix + std::string("loading failed: ") + e.what());
    }
    return loaded;
}

std::vector<std::string> HistoryStore::setKeepHistory(bool on, const KeptSession& session) {
    if (on) {
        keepHistory_ = true;
        return save(session);
    }
    keepHistory_ = false;
    failingToWrite_ = false;
    std::vector<std::string> console;
    try {
        for (const auto& stored : {file_, std::filesystem::path(file_.string() + ".corrupt")})
            if (auto failure = stateFiles::remove(stored)) console.push_back(kPrefix + *failure);
        stateFiles::removeLeftoverTemporaries(folder_, kFileName);
        ::rmdir(
            folder_.c_str());  // only an empty folder: it may hold other things, or not be a folder at all
    } catch (const std::exception& e) {
        console.push_back(kPrefix + std::string("deleting failed: ") + e.what());
    }
    return console;
}

std::vector<std::string> HistoryStore::save(const KeptSession& session) {
    if (!keepHistory_) return {};
    try {
        const std::string text = keptSessionFormat::write(session, kMaxFileBytes);
        if (auto failure = stateFiles::writeAtomically(folder_, kFileName, text))
            return writeFailed(*failure);
    } catch (const std::exception& e) {
        return writeFailed(e.what());
    }
    failingToWrite_ = false;
    return {};
}

std::vector<std::string> HistoryStore::writeFailed(const std::string& why) {
    if (failingToWrite_) return {};
    failingToWrite_ = true;
    return {kPrefix + why + "; the history is not being kept"};
}

std::vector<std::string> HistoryStore::apply(bool keepHistory, const KeptSession& session) {
    if (keepHistory != keepHistory_) return setKeepHistory(keepHistory, session);
    return save(session);
}

}  // namespace vantrel
