// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SnapshotStream.h"

#include "ui/Snapshot.h"

namespace vantrel {

using Json = nlohmann::ordered_json;

namespace {

// Members the page never reads: "input" is the entry before × and ÷ are drawn in, which "display"
// already carries.
constexpr const char* kNotForThePage[] = {"input"};

// The converter's menus can list many codes; they travel only when they changed.
void dropUnchangedMenus(Json& convert, const Json& last) {
    for (const char* menu : {"fromMenu", "toMenu"}) {
        const auto before = last.find(menu);
        if (before != last.end() && *before == convert[menu]) convert.erase(menu);
    }
}

}  // namespace

Json SnapshotStream::next(const CalculatorModel& model, const Effects& effects) {
    Json update;
    Json view = viewJson(model);
    for (const char* name : kNotForThePage) view.erase(name);
    Json changed = Json::object();
    for (auto& [name, value] : view.items()) {
        if (lastView_.contains(name) && lastView_[name] == value) continue;
        changed[name] = value;
        if (name == "convert" && lastView_.contains(name)) dropUnchangedMenus(changed[name], lastView_[name]);
    }
    lastView_ = std::move(view);
    update["changed"] = std::move(changed);
    update["effects"] = effectsJson(effects);
    update["withheld"] = effects.withheld;

    history_.update(model.history(), update);
    return update;
}

}  // namespace vantrel
