#include "ui/SnapshotStream.h"

#include "ui/Snapshot.h"

namespace vantrel {

using Json = nlohmann::ordered_json;

Json SnapshotStream::next(const CalculatorModel& model, const Effects& effects) {
    Json update;
    Json view = viewJson(model);
    Json changed = Json::object();
    for (auto& [name, value] : view.items()) {
        if (!lastView_.contains(name) || lastView_[name] != value) changed[name] = value;
    }
    lastView_ = std::move(view);
    update["changed"] = std::move(changed);
    update["effects"] = effectsJson(effects);
    update["withheld"] = effects.withheld;

    history_.update(model.history(), update);
    return update;
}

}  // namespace vantrel
