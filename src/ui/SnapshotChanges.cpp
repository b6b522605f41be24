// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SnapshotChanges.h"

#include "ui/Snapshot.h"

namespace vantrel {

namespace {

bool asksSomething(const Effects& effects) {
    return !effects.window.empty() || !effects.console.empty() || effects.ratesRequest || effects.clipboard ||
           effects.store;
}

}  // namespace

nlohmann::ordered_json SnapshotChanges::next(const CalculatorModel& model, const Effects& effects) {
    using Json = nlohmann::ordered_json;
    Json view = viewJson(model);
    if (!started_) {
        started_ = true;
        lastView_ = std::move(view);
        Json ignored;
        history_.update(model.history(), ignored);  // the whole history is in the snapshot itself
        return snapshotJson(model, effects);
    }
    Json line = Json::object();
    for (auto& [name, value] : view.items()) {
        if (name == "prog") {  // the event's own members stand where the whole snapshot has them
            if (asksSomething(effects)) line["effects"] = effectsJson(effects);
            if (effects.withheld) line["withheld"] = true;
        }
        if (lastView_[name] != value) line[name] = value;
    }
    lastView_ = std::move(view);
    history_.update(model.history(), line);
    return line;
}

}  // namespace vantrel
