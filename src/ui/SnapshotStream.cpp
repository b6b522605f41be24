#include "ui/SnapshotStream.h"

#include <algorithm>

#include "ui/Snapshot.h"

namespace vantrel {

namespace {

using Json = nlohmann::ordered_json;

// The smallest single splice that turns the shown entries into the current ones. Entries are only
// added at the top and removed one at a time, so this is exact and linear in the list's length.
Json historyEdit(const std::vector<std::uint64_t>& shown, const std::vector<HistoryEntry>& entries) {
    const std::size_t common = std::min(shown.size(), entries.size());
    std::size_t prefix = 0;
    while (prefix < common && shown[prefix] == entries[prefix].id) ++prefix;
    std::size_t suffix = 0;
    while (suffix < common - prefix &&
           shown[shown.size() - 1 - suffix] == entries[entries.size() - 1 - suffix].id)
        ++suffix;
    Json insert = Json::array();
    for (std::size_t i = prefix; i < entries.size() - suffix; ++i) insert.push_back(entries[i].shown);
    return {{"start", prefix}, {"remove", shown.size() - prefix - suffix}, {"insert", std::move(insert)}};
}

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

    const HistoryList& history = model.history();
    if (historyRevision_ != history.revision()) {
        historyRevision_ = history.revision();
        Json edit = historyEdit(shownIds_, history.entries());
        if (edit["remove"] != 0 || !edit["insert"].empty()) update["historyEdit"] = std::move(edit);
        shownIds_.clear();
        for (const HistoryEntry& entry : history.entries()) shownIds_.push_back(entry.id);
        if (history.selectedIndex() != shownSelected_ || update.contains("historyEdit")) {
            shownSelected_ = history.selectedIndex();
            update["historySelected"] = shownSelected_ ? Json(*shownSelected_) : Json(nullptr);
        }
    }
    return update;
}

}  // namespace vantrel
