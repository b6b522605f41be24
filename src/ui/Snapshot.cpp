// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Snapshot.h"

#include "engines/modes/GraphCurve.h"
#include "ui/ConvertWords.h"
#include "ui/KeyNames.h"
#include "ui/KeyTable.h"
#include "ui/PageNames.h"
#include "ui/UnitNames.h"

namespace vantrel {

namespace {

using Json = nlohmann::ordered_json;

// An absent box becomes JSON null, so "openMenu" and "raisedBox" are always present and a closed
// menu reads as null, not as a missing member.
Json selectBoxJson(const std::optional<SelectBox>& box) {
    return box ? Json(std::string(selectBoxName(*box))) : Json(nullptr);
}

// Reads the mode state and the ProgEngine's view; "active" comes from progActiveControlIds in its
// fixed order.
Json progJson(const CalculatorModel& model) {
    const State& state = model.state();
    const ProgView& view = model.prog().view();
    Json active = Json::array();
    for (auto id : progActiveControlIds(view)) active.push_back(std::string(id));
    Json bases = Json::object();
    // JSON keys are strings, so each base is written in decimal: base 16 becomes "16".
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
        {"bitNames", bitCellNames(view.bits)},
        {"binaryHidden", view.binaryHidden},
        {"charText", view.charText},
        {"charHidden", view.charHidden},
    };
}

Json convertJson(const CalculatorModel& model) {
    const ConvertView& view = model.convert().view();
    // The full name of every unit the two menus offer, for the page to name their items by.
    Json unitNames = Json::object();
    // Both menus feed one object keyed by unit code, so a code that both menus list appears once;
    // its value is spokenUnitName's full name, or the code itself when the table lacks it.
    for (const auto* menu : {&view.fromMenu, &view.toMenu})
        for (const std::string& code : *menu) unitNames[code] = spokenUnitName(code);
    // Every member is always present; "highlight" is the model's select-box highlight or null, and
    // "boxNames" gives each box's spoken name under category, from and to.
    return {
        {"category", view.category},
        {"categoryTrigger", categoryTrigger(view)},
        {"from", view.from},
        {"to", view.to},
        {"fromTrigger", unitTrigger(view.from)},
        {"toTrigger", unitTrigger(view.to)},
        {"fromMenu", view.fromMenu},
        {"toMenu", view.toMenu},
        {"openMenu", selectBoxJson(view.openMenu)},
        {"raisedBox", selectBoxJson(view.raisedBox)},
        {"highlight", model.selectHighlight() ? Json(*model.selectHighlight()) : Json(nullptr)},
        {"inText", inText(view)},
        {"outText", outText(view)},
        {"labels", Json::array({kInLabel, kOutLabel})},
        // Only the Currency category's rates change, so only it names them.
        {"ratesNote", view.category == "currency" ? Json(ratesNote(view)) : Json(nullptr)},
        {"unitNames", std::move(unitNames)},
        {"boxNames", {{"category", selectBoxSpokenName(view, SelectBox::Category)},
                      {"from", selectBoxSpokenName(view, SelectBox::From)},
                      {"to", selectBoxSpokenName(view, SelectBox::To)}}},
    };
}

// One stroke's look: "stroke" is strokeKindName's word, next to its line width and dash.
Json strokeJson(const StrokeStyle& style) {
    return {{"stroke", std::string(strokeKindName(style.kind))},
            {"lineWidth", style.lineWidth},
            {"dash", style.dash}};
}

// Nested arrays: the curve, then its pieces, then points as two-number arrays [x, y]; an empty
// curve gives [] and an empty piece gives [].
Json piecesJson(const std::vector<std::vector<Point>>& curve) {
    Json pieces = Json::array();
    for (const auto& piece : curve) {
        Json points = Json::array();
        for (const Point& p : piece) points.push_back({p.x, p.y});
        pieces.push_back(std::move(points));
    }
    return pieces;
}

// Each segment becomes one flat array [from.x, from.y, to.x, to.y].
Json segmentsJson(const std::vector<Segment>& segments) {
    Json lines = Json::array();
    for (const Segment& s : segments) lines.push_back({s.from.x, s.from.y, s.to.x, s.to.y});
    return lines;
}

// Solid and any unlisted value give "solid".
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

// One object per formula from 0 to formulaCount - 1, read through rightFieldOf and leftFieldOf;
// "kind" is "x" when isXFunction accepts the left text and "y" otherwise, and "failed" indexes
// view.failed, which must hold at least formulaCount flags.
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

// With no drawing, "pieces" and "furtherCurves" stay empty arrays and "drawing" is null; with one,
// the main curve's pieces travel at the top level while each further curve carries its own pieces
// and style.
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
            {"guides", std::move(guides)},
            {"guideStyle", strokeJson(d.guideStyle)},
            {"curveStyle", strokeJson(d.curveStyle)},
            {"traceMark", segmentsJson(d.traceMark)},
            {"traceStyle", strokeJson(d.traceStyle)},
        };
    }
    // Null unless the view has a trace readout; then it gives the readout's curve, x and y.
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

// Each member is one list of key names from the table, under the focus it applies to.
Json focusKeysJson(const FocusKeyLists& keys) {
    return {{"always", keys.always},
            {"whenNoFieldFocus", keys.whenNoFieldFocus},
            {"whenDropDownFocus", keys.whenDropDownFocus},
            {"whenControlFocus", keys.whenControlFocus},
            {"whenGroupFocus", keys.whenGroupFocus},
            {"whenGraphFocus", keys.whenGraphFocus}};
}

// The spoken names of the keys whose meaning follows the state, as [action, value, name].
Json keyNamesJson(const State& state) {
    Json names = Json::array();
    // The action and value are copied into strings, giving three-element arrays.
    for (const ChangingKeyName& key : changingKeyNames(state))
        names.push_back({std::string(key.action), std::string(key.value), key.name});
    return names;
}

// Each entry carries both its raw and shown text, and "selected" is true only for the index equal
// to selectedIndex.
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

// Each window request becomes an array headed by its operation name; a SetLogicalSize request adds
// its width and height, so it reads [name, width, height] while others stay [name].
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
    if (effects.store) {
        const auto* keep = std::get_if<KeepSession>(&*effects.store);
        // "keepHistory" is true only for a KeepSession request, which alone reports a count of
        // entries; any other store request gives 0.
        store = {{"keepHistory", keep != nullptr}, {"entries", keep ? keep->session.entries.size() : 0}};
    }
    // Every member is always present, null where the event asked nothing of that kind; "window" is
    // an empty array when no window request was made.
    return {
        {"window", std::move(window)},
        {"console", effects.console},
        {"ratesRequest", effects.ratesRequest ? Json(*effects.ratesRequest) : Json(nullptr)},
        {"clipboard", effects.clipboard ? Json(*effects.clipboard) : Json(nullptr)},
        {"store", std::move(store)},
        // The page needs no rates either: the request to keep them travels as their day and size.
        {"keepRates", effects.keepRates ? Json{{"date", effects.keepRates->date ? Json(*effects.keepRates->date)
                                                                                : Json(nullptr)},
                                               {"codes", effects.keepRates->table.size()}}
                                        : Json(nullptr)},
        {"focus", effects.focus ? Json(std::string(focusGroupName(*effects.focus))) : Json(nullptr)},
        {"announcement", effects.announcement ? Json(*effects.announcement) : Json(nullptr)},
    };
}

namespace {

// The members in the order the snapshot lists them; the event's own (effects, withheld) and the history
// only when they are given.
Json members(const CalculatorModel& model, const Effects* effects) {
    // Window size and memory text are read up front; each becomes JSON null when absent.
    const auto size = model.windowSize();
    const auto memory = MathEngine::memoryText(model.state());
    Json json = {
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
        {"notice", model.notice() ? Json(*model.notice()) : Json(nullptr)},
        {"keyNames", keyNamesJson(model.state())},
    };
    Json focusGroups = Json::object();
    // Keyed by focusGroupName, so each group's place travels under its page name.
    for (const auto& [group, place] : model.focusPlaces()) focusGroups[std::string(focusGroupName(group))] = place;
    json["focusGroups"] = std::move(focusGroups);
    // "effects" and "withheld" go right after "focusGroups" and before "prog";
    // SnapshotChanges::next writes them when it reaches "prog", so its lines keep this order.
    if (effects) {
        json["effects"] = effectsJson(*effects);
        json["withheld"] = effects->withheld;
    }
    json["prog"] = progJson(model);
    json["convert"] = convertJson(model);
    json["graph"] = graphJson(model);
    // Only the full snapshot holds the history; viewJson leaves it out, and SnapshotChanges and
    // SnapshotStream send it as splices instead.
    if (effects) json["history"] = historyJson(model.history());
    // Present in both forms, unlike keyReading below.
    json["keyWithholding"] = focusKeysJson(keyTable().withheld);
    // Which named keys the model reads on each focus: only the page needs it, to send them.
    if (!effects) json["keyReading"] = focusKeysJson(keyTable().read);
    return json;
}

}  // namespace

// Passing no effects gives the comparable view: no "effects", "withheld" or "history", but
// "keyReading"; SnapshotChanges and SnapshotStream compare successive results member by member.
Json viewJson(const CalculatorModel& model) {
    return members(model, nullptr);
}

// The whole snapshot: the view's members plus the event's effects, withheld flag and history, but
// no keyReading.
Json snapshotJson(const CalculatorModel& model, const Effects& effects) {
    return members(model, &effects);
}

}  // namespace vantrel

namespace vantrel {

// Indent -1 writes compact JSON with no line breaks; ensure_ascii false keeps valid UTF-8 as is
// instead of escaping it.
std::string jsonLine(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace vantrel
