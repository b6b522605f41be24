// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InterfaceSession.h"

#include <chrono>

#include "store/HistoryStore.h"
#include "store/RatesCache.h"
#include "ui/Announcements.h"
#include "ui/Overloaded.h"
#include "ui/Snapshot.h"

namespace vantrel {

// The rates base is handed to the model as it is built; the session adds nothing to it.
InterfaceSession::InterfaceSession(std::string ratesBase) : model_(std::move(ratesBase)) {}

// Defined here and not in the header so that the unique_ptr members can destroy HistoryStore and
// RatesCache, which the header only declares.
InterfaceSession::~InterfaceSession() = default;

void InterfaceSession::keepHistoryIn(const std::filesystem::path& folder) {
    store_ = std::make_unique<HistoryStore>(folder);
    // Loading happens at once. Its console lines wait in storeLines_ until withStore hands them
    // out with the next start or event.
    auto loaded = store_->load();
    model_.restoreKept(loaded.keepHistory, loaded.session);
    // A notice the store raised while loading, such as a damaged file, is shown by the model
    // straight away.
    if (auto notice = store_->takeNotice()) model_.showNotice(std::move(*notice));
    storeLines_ = std::move(loaded.console);
}

void InterfaceSession::keepRatesIn(const std::filesystem::path& folder) {
    ratesCache_ = std::make_unique<RatesCache>(folder);
    auto loaded = ratesCache_->load();
    // The model's rates change only when the cache actually held a table. With no table, the model
    // keeps whatever rates it already had.
    if (loaded.rates) model_.restoreKeptRates(std::move(*loaded.rates));
    // A damaged history matters more to the person than damaged rates: its notice stays, and the
    // rates' damage is on the console either way.
    if (loaded.notice && !model_.notice()) model_.showNotice(std::move(*loaded.notice));
    // Appended, so these lines follow any history lines still waiting and leave with them.
    storeLines_.insert(storeLines_.end(), loaded.console.begin(), loaded.console.end());
}

std::int64_t InterfaceSession::systemTime() {
    // duration_cast truncates toward zero, so any fraction of a second is dropped.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void InterfaceSession::tellTime(const Event* event) {
    // Once a ClockSet arrives, timeSet_ never returns to false. That event and every later one
    // skip setTime, so the clock no longer overwrites the time the event sets.
    if (event && std::holds_alternative<ClockSet>(*event)) timeSet_ = true;
    if (!timeSet_) model_.setTime(systemTime());
}

Effects InterfaceSession::start() {
    // Passing no event means start always reads the clock unless a ClockSet came earlier.
    tellTime(nullptr);
    return withStore(model_.start());
}

Effects InterfaceSession::handle(const Event& event) {
    tellTime(&event);
    return withStore(model_.handle(event));
}

Effects InterfaceSession::withStore(Effects effects) {
    // Without a store (keepHistoryIn never called), the store request is dropped, but it stays in
    // the returned effects.
    if (effects.store && store_) {
        auto lines = std::visit(Overloaded{
                                    [this](const KeepSession& keep) { return store_->keep(keep.session); },
                                    [this](const ForgetSession&) { return store_->forget(); },
                                },
                                *effects.store);
        storeLines_.insert(storeLines_.end(), lines.begin(), lines.end());
        // A store notice is both announced with this event and shown by the model. A rates notice
        // below does the same, so one event can announce both.
        if (auto notice = store_->takeNotice()) {
            addAnnouncement(effects.announcement, *notice);
            model_.showNotice(std::move(*notice));
        }
    }
    if (effects.keepRates && ratesCache_) {
        auto kept = ratesCache_->keep(*effects.keepRates);
        storeLines_.insert(storeLines_.end(), kept.console.begin(), kept.console.end());
        if (kept.notice) {
            addAnnouncement(effects.announcement, *kept.notice);
            model_.showNotice(std::move(*kept.notice));
        }
    }
    // The queued lines go after the event's own lines. The clear makes sure each line is given out
    // only once.
    effects.console.insert(effects.console.end(), storeLines_.begin(), storeLines_.end());
    storeLines_.clear();
    return effects;
}

nlohmann::ordered_json InterfaceSession::pageUpdate(const Effects& effects) {
    // stream_ remembers what it last sent. Each call reports only the difference, so the calls
    // must follow the returned effects in order; restartPage resets the stream.
    return stream_.next(model_, effects);
}

nlohmann::ordered_json InterfaceSession::snapshot(const Effects& effects) const {
    // Being const, this leaves stream_ untouched, so taking a snapshot does not change what the
    // next pageUpdate reports.
    return snapshotJson(model_, effects);
}

}  // namespace vantrel
