// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EventJson.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engines/json/JsonDepth.h"
#include "engines/modes/CalendarDays.h"
#include "engines/modes/PasteText.h"
#include "ui/PageNames.h"

namespace vantrel {

namespace {

using Json = nlohmann::ordered_json;
using Result = std::variant<Event, std::string>;

constexpr int kMaxNesting = 16;  // events are shallow; anything deeper is not one of ours
// Action names, key names, values, box, item and field names are short words; a graphing field holds
// what a person types. Longer texts are refused, and a refusal never repeats them.
constexpr std::size_t kMaxWordBytes = 64;
// Bounds the text an edit may give a graphing field.
constexpr std::size_t kMaxFieldTextBytes = 4096;
// A paste may hold up to kMaxPasteCharacters characters of up to four bytes each; the model refuses the
// longer ones with its own reason, and texts beyond this bound are refused here.
constexpr std::size_t kMaxPasteBytes = kMaxPasteCharacters * 4 + 64;

// Sizes are bytes, not characters, so a 64-byte word holds fewer letters when they take several
// bytes each. A non-text value never counts as too long; callers check the type themselves.
bool longerThan(const Json& text, std::size_t limit) {
    return text.is_string() && text.get_ref<const std::string&>().size() > limit;
}

const Json* member(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// Absent, null or non-boolean values, including the text "true", all count as false.
bool isTrue(const Json* value) {
    return value && value->is_boolean() && value->get<bool>();
}

Result clickEvent(const Json& event, const Json& click) {
    // A null click still carries the event's own "inHistory" flag.
    if (click.is_null()) return EmptyClick{isTrue(member(event, "inHistory"))};
    if (!click.is_object()) return "\"click\" must be an object or null";
    const Json* action = member(click, "action");
    if (!action || !action->is_string()) return "a click needs an \"action\" text";
    if (longerThan(*action, kMaxWordBytes)) return "a click's \"action\" is too long";
    std::optional<std::string> valueText;
    if (const Json* value = member(click, "value"); value && !value->is_null()) {
        if (!value->is_string()) return "a click's \"value\" must be text";
        if (longerThan(*value, kMaxWordBytes)) return "a click's \"value\" is too long";
        valueText = value->get<std::string>();
    }
    // The click counts as in History when either the click or the event says so; "keyboard" is
    // read from the click alone.
    return ActionClick{readAction(action->get<std::string>(), valueText),
                       isTrue(member(click, "inHistory")) || isTrue(member(event, "inHistory")),
                       isTrue(member(click, "keyboard"))};
}

constexpr std::string_view kGraphFocus = "graph";

// Only the exact text "graph" names the graph; any other text is taken as a field id.
bool isGraphFocus(const Json& value) {
    return value.is_string() && value.get_ref<const std::string&>() == kGraphFocus;
}

// Reads a field id (or null: no field); gives the reason when it is neither.
std::optional<std::string> readField(const Json& value, std::optional<GraphField>& field) {
    // Null means no field and is not a refusal, so callers needing a field check the result
    // themselves.
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) return "a field must be named by its id";
    if (longerThan(value, kMaxWordBytes)) return "a field id is too long";
    field = graphFieldFromId(value.get<std::string>());
    // The id quoted here has already passed the length check, so a refusal never repeats a long
    // text.
    if (!field) return "unknown field \"" + value.get<std::string>() + "\"";
    return std::nullopt;
}

// A group's item, {"group": name, "index": place}; gives the reason when it is not one.
std::variant<FocusPlace, std::string> readPlace(const Json& value) {
    const Json* group = member(value, "group");
    // A missing, non-text or overlong group name all get the same refusal.
    if (!group || !group->is_string() || longerThan(*group, kMaxWordBytes)) return std::string("a group item needs a \"group\" name");
    const auto named = focusGroupFromName(group->get<std::string>());
    if (!named) return "unknown group \"" + group->get<std::string>() + "\"";
    FocusPlace place{*named, std::nullopt};
    if (const Json* index = member(value, "index"); index && !index->is_null()) {
        // Only a non-negative integer is a place: -1 or 2.5 are refused, while a missing or null
        // index leaves the place without one.
        if (!index->is_number_unsigned()) return std::string("a group item's \"index\" must be its place in the group");
        place.index = index->get<std::size_t>();
    }
    return place;
}

Result keyEvent(const Json& event, const Json& key) {
    // Emptiness is checked before length, and readKey then gives either the key or its own refusal
    // text.
    if (!key.is_string() || key.get<std::string>().empty()) return "\"key\" must be a non-empty text";
    if (longerThan(key, kMaxWordBytes)) return "\"key\" is too long";
    auto read = readKey(key.get<std::string>());
    if (auto* refusal = std::get_if<std::string>(&read)) return std::move(*refusal);
    KeyPress press{std::get<Key>(read), std::nullopt};
    // Shift is read only with the graph's focus; with any other focus it is ignored.
    if (const Json* focus = member(event, "focus"); focus && isGraphFocus(*focus)) {
        press.onGraph = true;
        press.shift = isTrue(member(event, "shift"));
    } else if (focus) {
        if (auto error = readField(*focus, press.focus)) return *error;
    }
    if (const Json* dropDown = member(event, "dropDown"); dropDown && !dropDown->is_null()) {
        if (!dropDown->is_string() || longerThan(*dropDown, kMaxWordBytes))
            return "a key's \"dropDown\" must be a drop-down's name";
        press.dropDown = dropDownFromName(dropDown->get<std::string>());
        if (!press.dropDown) return "unknown drop-down \"" + dropDown->get<std::string>() + "\"";
        // A drop-down is refused alongside a field or the graph focus.
        if (press.focus || press.onGraph) return "a key has one focus: a field or a drop-down";
    }
    if (const Json* control = member(event, "control"); control && !control->is_null()) {
        if (!control->is_string() || longerThan(*control, kMaxWordBytes))
            return "a key's \"control\" must be a control's name";
        press.control = controlFromName(control->get<std::string>());
        if (!press.control) return "unknown control \"" + control->get<std::string>() + "\"";
        // A control is refused alongside any of the other three foci.
        if (press.focus || press.dropDown || press.onGraph)
            return "a key has one focus: a field, a drop-down or a control";
    }
    // The group item holding the focus; a window box or the menu box is one as well.
    if (const Json* group = member(event, "group"); group && !group->is_null()) {
        // A group is refused alongside a field or the graph focus; these checks leave it free to
        // come with a drop-down or control.
        if (press.focus || press.onGraph) return "a key has one focus: a field or a group";
        // The key event itself is read as the place, so "group" and "index" sit at the event's top
        // level.
        auto place = readPlace(event);
        if (auto* refusal = std::get_if<std::string>(&place)) return std::move(*refusal);
        press.place = std::get<FocusPlace>(place);
    }
    return press;
}

// An object names a group item, "graph" the graph, and anything else must be a field id or null;
// null gives a focus with nothing set.
Result focusEvent(const Json& focus) {
    FieldFocus result;
    if (focus.is_object()) {
        auto place = readPlace(focus);
        if (auto* refusal = std::get_if<std::string>(&place)) return std::move(*refusal);
        result.place = std::get<FocusPlace>(place);
        return result;
    }
    if (isGraphFocus(focus)) {
        result.graph = true;
        return result;
    }
    if (auto error = readField(focus, result.field)) return *error;
    return result;
}

Result editEvent(const Json& edit) {
    if (!edit.is_object()) return "\"edit\" must be an object";
    const Json* field = member(edit, "field");
    const Json* text = member(edit, "text");
    if (!field || !text || !text->is_string()) return "an edit needs a \"field\" and a \"text\"";
    if (longerThan(*text, kMaxFieldTextBytes)) return "an edit's \"text\" is too long";
    std::optional<GraphField> graphField;
    if (auto error = readField(*field, graphField)) return *error;
    // readField lets null through as no field, which an edit cannot use.
    if (!graphField) return "an edit needs a \"field\"";
    return FieldEdit{*graphField, text->get<std::string>()};
}

Result selectEvent(const Json& select) {
    if (!select.is_object()) return "\"select\" must be an object";
    const Json* box = member(select, "box");
    if (!box || !box->is_string()) return "a select click needs a \"box\"";
    if (longerThan(*box, kMaxWordBytes)) return "a select \"box\" is too long";
    const auto selectBox = selectBoxFromName(box->get<std::string>());
    if (!selectBox) return "unknown select box \"" + box->get<std::string>() + "\"";
    SelectClick result{*selectBox, std::nullopt};
    if (const Json* item = member(select, "item"); item && !item->is_null()) {
        if (!item->is_string()) return "a select item must be text";
        if (longerThan(*item, kMaxWordBytes)) return "a select item is too long";
        result.item = item->get<std::string>();
    }
    return result;
}

Result historyEvent(const Json& index) {
    // Negative or fractional numbers are refused, since nlohmann marks only non-negative integers
    // as unsigned.
    if (!index.is_number_unsigned()) return "\"history\" must be an entry index";
    return HistoryClick{index.get<std::size_t>()};
}

Result ratesEvent(const Json& rates) {
    if (!rates.is_object()) return "\"rates\" must be an object";
    // A text body wins over an error when both are given; a body that is not text falls through to
    // the error check.
    if (const Json* body = member(rates, "body"); body && body->is_string()) {
        int status = 0;
        if (const Json* given = member(rates, "status")) {
            // The bound is checked on the 64-bit value before the narrowing to int, so a huge
            // status cannot overflow it. An absent status stays 0.
            if (!given->is_number_unsigned() || given->get<std::uint64_t>() > 999)
                return "a response's \"status\" must be an HTTP status";
            status = given->get<int>();
        }
        return RatesOutcome{body->get<std::string>(), {}, status};
    }
    if (const Json* error = member(rates, "error"); error && error->is_string())
        return RatesOutcome{std::nullopt, error->get<std::string>()};
    return "\"rates\" needs a \"body\" or an \"error\" text";
}

Result clockEvent(const Json& now) {
    // Non-text values, and texts unixSecondsOf cannot read, both end in the same refusal.
    const auto seconds = now.is_string() ? unixSecondsOf(now.get_ref<const std::string&>()) : std::nullopt;
    if (!seconds) return "\"now\" must be a moment such as \"2026-12-16T09:30:00Z\"";
    return ClockSet{*seconds};
}

// A size or place in the page's pixels: finite, and a size above zero.
bool readNumber(const Json& object, const char* name, double& out, bool positive) {
    const Json* value = member(object, name);
    // An absent optional number leaves out at its default and succeeds; an absent required one
    // fails.
    if (!value) return !positive;
    if (!value->is_number()) return false;
    out = value->get<double>();
    // A required size must be above zero, so a width of 0 is refused, while places may be
    // negative.
    return std::isfinite(out) && (!positive || out > 0);
}

Result pointerEvent(const Json& pointer) {
    if (!pointer.is_object()) return "\"pointer\" must be an object";
    const Json* kind = member(pointer, "kind");
    if (!kind || !kind->is_string()) return "a pointer event needs a \"kind\"";
    static constexpr std::pair<std::string_view, GraphPointer::Kind> kKinds[] = {
        {"move", GraphPointer::Kind::Move},
        {"leave", GraphPointer::Kind::Leave},
        {"wheel", GraphPointer::Kind::Wheel},
        {"press", GraphPointer::Kind::Press},
        {"drag", GraphPointer::Kind::Drag},
    };
    GraphPointer result;
    bool known = false;
    // The names differ, so at most one entry matches even without a break.
    for (const auto& [name, k] : kKinds)
        if (kind->get_ref<const std::string&>() == name) {
            result.kind = k;
            known = true;
        }
    if (!known) return "unknown pointer kind";
    if (!readNumber(pointer, "x", result.x, false) || !readNumber(pointer, "y", result.y, false) ||
        !readNumber(pointer, "deltaY", result.deltaY, false))
        return "a pointer's places must be finite numbers";
    // A leave needs no size; every other kind needs both width and height.
    if (result.kind != GraphPointer::Kind::Leave &&
        (!readNumber(pointer, "width", result.width, true) || !readNumber(pointer, "height", result.height, true)))
        return "a pointer event needs the graph's \"width\" and \"height\" above zero";
    return result;
}

Result copyEvent(const Json& copy) {
    // Any member at all makes the copy a refusal.
    if (!copy.is_object() || !copy.empty()) return "\"copy\" must be an empty object";
    return Copy{};
}

Result pasteEvent(const Json& paste) {
    if (!paste.is_object()) return "\"paste\" must be an object";
    const Json* text = member(paste, "text");
    // Present but null or non-text is refused; only a missing "text" leaves the clipboard to the
    // host.
    if (!text) return Paste{};  // the host's clipboard gives the text
    if (!text->is_string()) return "a paste's \"text\" must be text";
    // The byte bound is looser than the character limit, so texts under it are left for the
    // model's own count.
    if (longerThan(*text, kMaxPasteBytes)) return "Paste refused: the text is longer than 10000 characters";
    return Paste{text->get<std::string>()};
}

// The same bound as jsonNestingExceeds on the text, for a value read already; it looks no deeper than
// the limit, however deep the value goes.
bool nestedDeeperThan(const Json& value, int limit) {
    // Each structured level uses one unit of the limit and scalars use none: {} exceeds 0,
    // {"a":{}} exceeds 1 but not 2. The walk stops at the limit, so it never recurses past it.
    if (!value.is_structured()) return false;
    if (limit == 0) return true;
    for (const Json& child : value)
        if (nestedDeeperThan(child, limit - 1)) return true;
    return false;
}

}  // namespace

std::variant<Event, std::string> parseEvent(std::string_view text) {
    // The text is measured before parsing, so a deeply nested text is refused without building its
    // tree.
    if (jsonNestingExceeds(text, kMaxNesting)) return std::string("nested too deeply");
    // With exceptions off, bad JSON gives a discarded value rather than throwing.
    const Json event = Json::parse(text, nullptr, false);
    if (event.is_discarded()) return std::string("not valid JSON");
    return readEvent(event);
}

std::variant<Event, std::string> readEvent(const nlohmann::ordered_json& event) {
    // Values handed in already parsed get the same depth bound that parseEvent applies to text.
    if (nestedDeeperThan(event, kMaxNesting)) return std::string("nested too deeply");
    if (!event.is_object()) return std::string("an event must be a JSON object");

    // The first of these members found, in this order, decides the event; an object holding both
    // "click" and "key" is a click, and members the chosen reader does not look at are ignored.
    if (const Json* click = member(event, "click")) return clickEvent(event, *click);
    if (const Json* key = member(event, "key")) return keyEvent(event, *key);
    if (const Json* edit = member(event, "edit")) return editEvent(*edit);
    if (const Json* focus = member(event, "focus")) return focusEvent(*focus);
    if (const Json* select = member(event, "select")) return selectEvent(*select);
    if (const Json* history = member(event, "history")) return historyEvent(*history);
    if (const Json* rates = member(event, "rates")) return ratesEvent(*rates);
    // Any value under "start", null included, starts the page.
    if (member(event, "start")) return PageStart{};
    if (const Json* copy = member(event, "copy")) return copyEvent(*copy);
    if (const Json* paste = member(event, "paste")) return pasteEvent(*paste);
    if (const Json* pointer = member(event, "pointer")) return pointerEvent(*pointer);
    if (const Json* now = member(event, "now")) return clockEvent(*now);
    return std::string("unknown event");
}

}  // namespace vantrel
