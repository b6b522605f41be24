// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engines/modes/RatesAddress.h"
#include "ui/CalculatorModel.h"
#include "ui/SnapshotStream.h"

namespace vantrel {

class HistoryStore;
class RatesCache;

// One run of the interface, whoever drives it (the window or the headless driver): the model, the
// page's update stream and the store that keeps the history while "Keep History" is on. Each event's
// store request is carried out here and the store's console lines join the event's own; what is left
// of the effects (window, clipboard, rates request) is the driver's to carry out.
class InterfaceSession {
  public:
    explicit InterfaceSession(std::string ratesBase = defaultRatesBase());
    ~InterfaceSession();
    InterfaceSession(const InterfaceSession&) = delete;
    InterfaceSession& operator=(const InterfaceSession&) = delete;

    // Before the first event: what the last run kept in the folder is loaded into the model, and "Keep
    // History" stores there from now on. The loading's console lines go with the next event's. Without
    // a folder nothing is stored.
    void keepHistoryIn(const std::filesystem::path& folder);
    // Before the first event: the currency rates an earlier run kept in the folder are the ones in
    // force, and every fresh table is kept there, whatever "Keep History" says. Without a folder the
    // rates last only for the run.
    void keepRatesIn(const std::filesystem::path& folder);
    // The system's clock, in seconds since 1970-01-01 UTC: the model is told it before each event. A
    // ClockSet event stops the reading: from then on the time it set holds until the next one.
    static std::int64_t systemTime();

    // The model's start, or one event: the effects with the store's work done and its lines added.
    Effects start();
    Effects handle(const Event& event);

    // The page's own update for the effects just returned: what changed since the last update (see
    // SnapshotStream.h).
    nlohmann::ordered_json pageUpdate(const Effects& effects);
    // A (re)loaded page knows nothing yet: the next update carries everything.
    void restartPage() { stream_ = SnapshotStream{}; }
    // Everything the page shows with the effects, whole (see Snapshot.h).
    nlohmann::ordered_json snapshot(const Effects& effects) const;

    const CalculatorModel& model() const { return model_; }

  private:
    Effects withStore(Effects effects);
    void tellTime(const Event* event);

    CalculatorModel model_;
    SnapshotStream stream_;
    std::unique_ptr<HistoryStore> store_;
    std::unique_ptr<RatesCache> ratesCache_;
    bool timeSet_ = false;  // a ClockSet event gave the time: the clock is no longer read
    std::vector<std::string> storeLines_;  // the store's console lines not yet given out
};

}  // namespace vantrel
