// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engines/modes/KeptRates.h"

namespace vantrel {

// Keeps the last currency table a rates answer gave, in one file of its own cache folder
// ($XDG_CACHE_HOME/vantrel-calc/rates.json), so that the next run converts at once and without a network.
// Written whatever "Keep History" says: rates are no personal data. Every write replaces the whole file
// atomically, as the history's store does.
//
// Nothing in the folder can stop the calculator: a file that cannot be read or understood is set aside
// under a name no earlier copy holds (rates.json.corrupt, then .corrupt.1, ...) and the run starts with
// the built-in rates; a folder that cannot be written leaves the calculator going with the rates it has.
// Each such event gives a line for the diagnostic console and a one-line notice for the window; the cache
// prints nothing itself.
class RatesCache {
  public:
    static constexpr std::size_t kMaxFileBytes = 256 << 10;  // a thousand codes take some 50 KiB
    static constexpr const char* kFileName = "rates.json";

    explicit RatesCache(std::filesystem::path folder);

    // $XDG_CACHE_HOME/vantrel-calc, or $HOME/.cache/vantrel-calc where XDG_CACHE_HOME is unset or not an
    // absolute path; nothing when neither gives an absolute path. Arguments may be null.
    static std::optional<std::filesystem::path> defaultFolder(const char* xdgCacheHome, const char* home);

    struct Outcome {
        std::optional<KeptRates> rates;  // with load: what an earlier run kept
        std::vector<std::string> console;
        std::optional<std::string> notice;
    };
    // Once at start.
    Outcome load();
    // Fresh rates replace the kept ones. A write that fails is reported once, not at every refresh.
    Outcome keep(const KeptRates& rates);

    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool failingToWrite_ = false;
};

}  // namespace vantrel
