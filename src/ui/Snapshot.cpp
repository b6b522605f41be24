#include "ui/Snapshot.h"

#include "ui/KeyTable.h"
#include "ui/PageNames.h"

namespace vantrel {

namespace {

using Json = nlohmann::ordered_json;

Json selectBoxJson(const std::optional<SelectBox>& box) {
    return box ? Json(std::string(selectBoxName(*box))) : Json(nullptr);
}

Json progJson(const CalculatorModel& model) {
    const State& state = model.state();
    const ProgView& view = model.prog().view();
    Json active = Json::array();
    for (auto id : progActiveControlIds(view)) active.push_back(std::string(id));
    Json bases = Json::object();
    for (const auto& [base, text] : view.bases) bases[std::to_string(base)] = text;
    return {
        {"base", state.base},
        {"wordSize", std::string(prog::wordSizeName(state.wordSize))},
        {"signed", state.signedView},
        {"bases", std::move(bases)},
        {"wordBits", view.wordBits},
        {"charMode", std::string(charModeName(state.charMode))},
        {"showBinary", state.showBinary},
        {"active", std::move(active)},
        {"hexDisabled", view.hexDisabled},
        {"bits", view.bits},
        {"binaryHidden", view.binaryHidden},
        {"charText", view.charText},
        {"charHidden", view.charHidden},
    };
}

Json convertJson(const CalculatorModel& model) {
    const ConvertView& view = model.convert().view();
    return {
        {"category", view.category},
        {"categoryTrigger", view.categoryTrigger},
        {"from", view.from},
        {"to", view.to},
        {"fromTrigger", view.fromTrigger},
        {"toTrigger", view.toTrigger},
        {"fromMenu", view.fromMenu},
        {"toMenu", view.toMenu},
        {"openMenu", selectBoxJson(view.openMenu)},
        {"raisedBox", selectBoxJson(view.raisedBox)},
        {"highlight", model.selectHighlight() ? Json(*model.selectHighlight()) : Json(nullptr)},
        {"inText", view.inText},
        {"outText", view.outText},
        {"labels", Json::array({view.inLabel, view.outLabel})},
        // Only the Currency category's rates change, so only it names them.
        {"ratesNote", view.category == "currency" ? Json(view.ratesNote) : Json(nullptr)},
    };
}

Json strokeJson(const StrokeStyle& style) {
    return {{"color", std::string(style.color)}, {"lineWidth", style.lineWidth}, {"dash", style.dash}};
}

Json graphJson(const CalculatorModel& model) {
    const GraphView& view = model.graph().view();
    Json pieces = Json::array();
    Json drawing = nullptr;
    if (view.drawing) {
        const Drawing& d = *view.drawing;
        for (const auto& piece : d.curve) {
            Json points = Json::array();
            for (const Point& p : piece) points.push_back({p.x, p.y});
            pieces.push_back(std::move(points));
        }
        Json guides = Json::array();
        for (const Segment& s : d.guides) guides.push_back({s.from.x, s.from.y, s.to.x, s.to.y});
        drawing = {
            {"width", d.width},
            {"height", d.height},
            {"fill", std::string(d.fill)},
            {"guides", std::move(guides)},
            {"guideStyle", strokeJson(d.guideStyle)},
            {"curveStyle", strokeJson(d.curveStyle)},
        };
    }
    return {
        {"eqLeft", view.eqLeft},
        {"eqRight", view.eqRight},
        {"xMin", view.xMin},
        {"xMax", view.xMax},
        {"yMin", view.yMin},
        {"yMax", view.yMax},
        {"lastFocused", std::string(graphFieldId(view.lastFocused))},
        {"plotCount", view.plotCount},
        {"pieces", std::move(pieces)},
        {"drawing", std::move(drawing)},
    };
}

Json focusKeysJson(const FocusKeyLists& keys) {
    return {{"always", keys.always},
            {"whenNoFieldFocus", keys.whenNoFieldFocus},
            {"whenDropDownFocus", keys.whenDropDownFocus},
            {"whenControlFocus", keys.whenControlFocus}};
}

Json historyJson(const HistoryList& history) {
    Json entries = Json::array();
    const auto selected = history.selectedIndex();
    for (std::size_t i = 0; i < history.size(); ++i) {
        const HistoryEntry& entry = history.entries()[i];
        entries.push_back({{"raw", entry.raw}, {"shown", entry.shown}, {"selected", selected == i}});
    }
    return entries;
}

}  // namespace

Json effectsJson(const Effects& effects) {
    Json window = Json::array();
    for (const WindowRequest& request : effects.window) {
        Json operation = Json::array({std::string(windowOperationName(request))});
        if (const auto* size = std::get_if<SetLogicalSize>(&request)) {
            operation.push_back(size->width);
            operation.push_back(size->height);
        }
        window.push_back(std::move(operation));
    }
    // The page needs neither the kept texts nor the memory: the store request travels as its size.
    Json store = nullptr;
    if (effects.store)
        store = {{"keepHistory", effects.store->keepHistory},
                 {"entries", effects.store->session.entries.size()}};
    return {
        {"window", std::move(window)},
        {"console", effects.console},
        {"ratesRequest", effects.ratesRequest ? Json(*effects.ratesRequest) : Json(nullptr)},
        {"clipboard", effects.clipboard ? Json(*effects.clipboard) : Json(nullptr)},
        {"store", std::move(store)},
    };
}

Json viewJson(const CalculatorModel& model) {
    const auto size = model.windowSize();
    const auto memory = MathEngine::memoryText(model.state());
    return {
        {"mode", std::string(modeName(model.state().mode))},
        {"calcWindowClass", calcWindowClass(model.state().mode)},
        {"input", model.state().input},
        {"display", model.display()},
        {"menuOpen", model.menuOpen()},
        {"menuHighlight", model.menuHighlight() ? Json(*model.menuHighlight()) : Json(nullptr)},
        {"historyOpen", model.historyOpen()},
        {"historyHighlight", model.historyHighlight() ? Json(*model.historyHighlight()) : Json(nullptr)},
        {"windowSize", size ? Json{size->width, size->height} : Json(nullptr)},
        {"memory", memory ? Json(*memory) : Json(nullptr)},
        {"second", model.state().second},
        {"angleUnit", std::string(angleUnitName(model.state().angleUnit))},
        {"keepHistory", model.keepHistory()},
        {"prog", progJson(model)},
        {"convert", convertJson(model)},
        {"graph", graphJson(model)},
        {"keyWithholding", focusKeysJson(keyTable().withheld)},
        {"keyReading", focusKeysJson(keyTable().read)},
    };
}

Json snapshotJson(const CalculatorModel& model, const Effects& effects) {
    Json view = viewJson(model);
    Json snapshot;
    for (const char* name :
         {"mode", "calcWindowClass", "input", "display", "menuOpen", "menuHighlight", "historyOpen",
          "historyHighlight", "windowSize", "memory", "second", "angleUnit", "keepHistory"})
        snapshot[name] = std::move(view[name]);
    snapshot["effects"] = effectsJson(effects);
    snapshot["withheld"] = effects.withheld;
    for (const char* name : {"prog", "convert", "graph"}) snapshot[name] = std::move(view[name]);
    snapshot["history"] = historyJson(model.history());
    snapshot["keyWithholding"] = std::move(view["keyWithholding"]);
    return snapshot;
}

}  // namespace vantrel

namespace vantrel {

std::string jsonLine(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace vantrel
