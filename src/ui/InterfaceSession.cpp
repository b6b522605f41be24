// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InterfaceSession.h"

#include "store/HistoryStore.h"
#include "ui/Announcements.h"
#include "ui/Overloaded.h"
#include "ui/Snapshot.h"

namespace vantrel {

InterfaceSession::InterfaceSession(std::string ratesBase) : model_(std::move(ratesBase)) {}

InterfaceSession::~InterfaceSession() = default;

void InterfaceSession::keepHistoryIn(const std::filesystem::path& folder) {
    store_ = std::make_unique<HistoryStore>(folder);
    auto loaded = store_->load();
    model_.restoreKept(loaded.keepHistory, loaded.session);
    if (auto notice = store_->takeNotice()) model_.showNotice(std::move(*notice));
    storeLines_ = std::move(loaded.console);
}

Effects InterfaceSession::start() {
    return withStore(model_.start());
}

Effects InterfaceSession::handle(const Event& event) {
    return withStore(model_.handle(event));
}

Effects InterfaceSession::withStore(Effects effects) {
    if (effects.store && store_) {
        auto lines = std::visit(Overloaded{
                                    [this](const KeepSession& keep) { return store_->keep(keep.session); },
                                    [this](const ForgetSession&) { return store_->forget(); },
                                },
                                *effects.store);
        storeLines_.insert(storeLines_.end(), lines.begin(), lines.end());
        if (auto notice = store_->takeNotice()) {
            addAnnouncement(effects.announcement, *notice);
            model_.showNotice(std::move(*notice));
        }
    }
    effects.console.insert(effects.console.end(), storeLines_.begin(), storeLines_.end());
    storeLines_.clear();
    return effects;
}

nlohmann::ordered_json InterfaceSession::pageUpdate(const Effects& effects) {
    return stream_.next(model_, effects);
}

nlohmann::ordered_json InterfaceSession::snapshot(const Effects& effects) const {
    return snapshotJson(model_, effects);
}

}  // namespace vantrel
