// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RatesCache.h"

#include <exception>
#include <utility>
#include <variant>

#include "store/KeptRatesFormat.h"
#include "store/StateFiles.h"

namespace vantrel {

namespace {

// Starts every console line, so that the cache's lines can be told apart from others.
constexpr const char* kPrefix = "Rates cache: ";

}  // namespace

RatesCache::RatesCache(std::filesystem::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {}

std::optional<std::filesystem::path> RatesCache::defaultFolder(const char* xdgCacheHome, const char* home) {
    return stateFiles::programFolder(xdgCacheHome, home, ".cache");
}

// Leftover temporaries are removed first so that they never pile up. A missing file returns an
// empty outcome with no rates, no line and no notice. A file that is unreadable or that the format
// rejects is set aside and reported as both a console line and a notice, and rates stays empty.
RatesCache::Outcome RatesCache::load() {
    Outcome outcome;
    try {
        stateFiles::removeLeftoverTemporaries(folder_, kFileName);
        auto file = stateFiles::readBounded(file_, kMaxFileBytes);
        if (file.kind == stateFiles::ReadOutcome::Kind::Missing) return outcome;
        // The read's reason; it is replaced below by the format's reason when the text was read
        // but not accepted.
        std::string why = file.why;
        if (file.kind == stateFiles::ReadOutcome::Kind::Read) {
            auto read = keptRatesFormat::read(file.text);
            if (auto* rates = std::get_if<KeptRates>(&read)) {
                outcome.rates = std::move(*rates);
                return outcome;
            }
            why = std::get<std::string>(read);
        }
        std::string line = kPrefix + file_.string() + " could not be used (" + why + ")";
        // Setting the file aside keeps the next start from meeting the same damage; when that
        // fails, the notice says the rates are damaged rather than that they were.
        const auto setAside = stateFiles::setAside(file_);
        if (const auto* failure = std::get_if<std::string>(&setAside)) {
            line += " and could not be set aside (" + *failure + ")";
            outcome.notice = "The kept currency rates are damaged (" + why + "); using the built-in rates";
        } else {
            const std::string name = std::get<std::filesystem::path>(setAside).filename().string();
            line += "; it was set aside as " + name;
            outcome.notice = "The kept currency rates were damaged (" + why + "); the file kept as " + name +
                             ", using the built-in rates";
        }
        outcome.console.push_back(line + "; starting with the built-in rates");
    } catch (const std::exception& e) {
        outcome.console.push_back(kPrefix + std::string("loading failed: ") + e.what());
    }
    return outcome;
}

RatesCache::Outcome RatesCache::keep(const KeptRates& rates) {
    Outcome outcome;
    std::optional<std::string> failure;
    try {
        const std::string text = keptRatesFormat::write(rates);
        // Never a file that the next start would refuse to read.
        failure = text.size() > kMaxFileBytes
                      ? std::optional<std::string>("the rates are larger than " + std::to_string(kMaxFileBytes) +
                                                   " bytes")
                      : stateFiles::writeAtomically(folder_, kFileName, text);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure) {
        failingToWrite_ = false;
        return outcome;
    }
    // failingToWrite_ latches the first failure: later failures return an empty outcome until a
    // write succeeds and clears it, so one lasting fault gives one line and one notice.
    if (failingToWrite_) return outcome;
    failingToWrite_ = true;
    outcome.console.push_back(kPrefix + *failure + "; the rates are not being kept for the next run");
    outcome.notice = "Currency rates cannot be kept in " + folder_.string() + " (" + *failure + ")";
    return outcome;
}

}  // namespace vantrel
