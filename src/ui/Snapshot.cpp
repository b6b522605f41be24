#include "ui/Snapshot.h"

#include "engines/modes/GraphCurve.h"
#include "ui/GraphKeys.h"
#include "ui/Keyboard.h"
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
    return {
        {"base", state.base},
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

Json piecesJson(const std::vector<std::vector<Point>>& curve) {
    Json pieces = Json::array();
    for (const auto& piece : curve) {
        Json points = Json::array();
        for (const Point& p : piece) points.push_back({p.x, p.y});
        pieces.push_back(std::move(points));
    }
    return pieces;
}

Json segmentsJson(const std::vector<Segment>& segments) {
    Json lines = Json::array();
    for (const Segment& s : segments) lines.push_back({s.from.x, s.from.y, s.to.x, s.to.y});
    return lines;
}

constexpr std::string_view lineStyleName(LineStyle style) {
    switch (style) {
        case LineStyle::Dashed:
            return "dashed";
        case LineStyle::Dotted:
            return "dotted";
        case LineStyle::Solid:
            break;
    }
    return "solid";
}

Json formulasJson(const GraphView& view) {
    Json formulas = Json::array();
    for (int i = 0; i < view.formulaCount; ++i)
        formulas.push_back({{"text", view.text(rightFieldOf(i))},
                            {"left", view.text(leftFieldOf(i))},
                            {"kind", isXFunction(view.text(leftFieldOf(i))) ? "x" : "y"},
                            {"style", std::string(lineStyleName(lineStyleOf(i)))},
                            {"failed", view.failed[static_cast<std::size_t>(i)]}});
    return formulas;
}

Json graphJson(const CalculatorModel& model) {
    const GraphView& view = model.graph().view();
    Json pieces = Json::array();
    Json furtherCurves = Json::array();
    Json drawing = nullptr;
    if (view.drawing) {
        const Drawing& d = *view.drawing;
        pieces = piecesJson(d.curve);
        for (const CurveDrawing& curve : d.furtherCurves)
            furtherCurves.push_back({{"pieces", piecesJson(curve.pieces)}, {"style", strokeJson(curve.style)}});
        Json guides = segmentsJson(d.guides);
        drawing = {
            {"width", d.width},
            {"height", d.height},
            {"fill", std::string(d.fill)},
            {"guides", std::move(guides)},
            {"guideStyle", strokeJson(d.guideStyle)},
            {"curveStyle", strokeJson(d.curveStyle)},
            {"traceMark", segmentsJson(d.traceMark)},
            {"traceStyle", strokeJson(d.traceStyle)},
        };
    }
    Json trace = nullptr;
    if (view.traceReadout)
        trace = {{"curve", view.traceReadout->curve}, {"x", view.traceReadout->x}, {"y", view.traceReadout->y}};
    return {
        {"eqLeft", view.eqLeft},
        {"eqRight", view.eqRight},
        {"xMin", view.xMin},
        {"xMax", view.xMax},
        {"yMin", view.yMin},
        {"yMax", view.yMax},
        {"eqLeft2", view.eqLeft2},
        {"eqRight2", view.eqRight2},
        {"eqLeft3", view.eqLeft3},
        {"eqRight3", view.eqRight3},
        {"lastFocused", std::string(graphFieldId(view.lastFocused))},
        {"plotCount", view.plotCount},
        {"pieces", std::move(pieces)},
        {"drawing", std::move(drawing)},
        {"formulas", formulasJson(view)},
        {"furtherCurves", std::move(furtherCurves)},
        {"trace", std::move(trace)},
        {"traceJump", view.trace ? Json(view.trace->jumpText) : Json(nullptr)},
    };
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
    const auto& withholding = withholdingTable();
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
        {"keyWithholding",
         {{"always", withholding.always},
          {"whenNoFieldFocus", withholding.whenNoFieldFocus},
          {"whenDropDownFocus", withholding.whenDropDownFocus},
          {"whenControlFocus", withholding.whenControlFocus},
          {"whenGraphFocus", graphFocusKeys()}}},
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
