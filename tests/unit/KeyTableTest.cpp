// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as the calculator reads them: their names, and the table the page decides by, which must agree
// with what the model does with each key wherever the focus is.
#include "ui/KeyTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ui/CalculatorModel.h"
#include "ui/PageNames.h"
#include "ui/Snapshot.h"

using namespace vantrel;

namespace {

// Folds readKey's two outcomes into one string, so a single table can check both whether a key was
// accepted and what it was read as: a refusal gets "refused: " before its message, and an accepted
// key gets "named " or "typed " before its keyName.
std::string readAs(std::string_view name) {
    const auto read = readKey(name);
    // readKey returns either a Key or a refusal message; the message alternative is tested first,
    // so the std::get<Key> below only runs when a Key is present and cannot throw.
    if (const auto* refusal = std::get_if<std::string>(&read)) return "refused: " + *refusal;
    const Key key = std::get<Key>(read);
    return (key.named() ? "named " : "typed ") + keyName(key);
}

}  // namespace

TEST(Keys, ReadsNamesOnceAndRefusesTheRest) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Enter", "named Enter"},
        {"ArrowDown", "named ArrowDown"},
        {" ", "named  "},  // Space presses and chooses; it is never typed
        {"7", "typed 7"},
        {"=", "typed ="},
        {"\xC3\xA9", "typed \xC3\xA9"},              // é, one character of two bytes
        {"\xF0\x9F\x98\x80", "typed \xF0\x9F\x98\x80"},  // one of four
        {"Arrowdown", "refused: Unknown key \"Arrowdown\""},
        {"ArrowLeft", "named ArrowLeft"},
        {"Insert", "refused: Unknown key \"Insert\""},
        {"enter", "refused: Unknown key \"enter\""},
        {"ab", "refused: Unknown key \"ab\""},
        {"", "refused: Unknown key \"\""},
        {"\xC3", "refused: Unknown key \"\xC3\""},              // a cut character
        {"\xC0\xAF", "refused: Unknown key \"\xC0\xAF\""},      // an overlong "/"
        {"\xED\xA0\x80", "refused: Unknown key \"\xED\xA0\x80\""},  // a surrogate
    };
    // The input name is streamed after each check to label a failure, since inputs such as the
    // empty string and the single space print almost alike.
    for (const auto& c : cases) EXPECT_EQ(readAs(c.name), c.expected) << c.name;
    // A round trip over every entry of kNamedKeys: its keyName, read back, must give the same
    // named key, so the reader and the names it writes cannot disagree. The expected value is
    // built as the variant so both sides of EXPECT_EQ have one type.
    for (const NamedKey named : kNamedKeys) EXPECT_EQ(readKey(keyName(named)), (std::variant<Key, std::string>(named)));
}

namespace {

// Where the focus is when a key is pressed, and what brings the model there.
struct Focus {
    // Label used in failure messages only.
    const char* name;
    // Run on a freshly started model before the key is pressed, to bring it into the state the
    // name describes.
    std::function<void(CalculatorModel&)> prepare;
    // These four fields are copied straight into the KeyPress; an empty optional, or false, means
    // the focus is not of that kind.
    std::optional<GraphField> field;
    std::optional<DropDown> dropDown;
    std::optional<Control> control;
    bool onGraph = false;
    bool shift = false;  // held with the key
    // The focus group, with an optional index inside it; listedFor also checks it against the
    // table's per-group lists.
    std::optional<FocusPlace> place = std::nullopt;
};

// Turns an action name and optional value into an ActionClick through readAction; every call in
// this file passes false as the second field.
void click(CalculatorModel& model, std::string_view action, std::optional<std::string> value = std::nullopt) {
    model.handle(ActionClick{readAction(action, value), false});
}

// Opens History and then enters and calculates 7 twice, which separates the History list focuses
// that use it from "the empty History list", whose prepare only opens History.
void calculateTwice(CalculatorModel& model) {
    click(model, "toggleHistory");
    for (int i = 0; i < 2; ++i) {
        click(model, "append", "7");
        click(model, "calculate");
    }
}

// The graph focused in Graphing mode, then given keys there.
std::function<void(CalculatorModel&)> graphAfter(std::vector<Key> keys) {
    // The keys are captured by value because the lambda runs later, once per key tried, long after
    // graphAfter has returned.
    return [keys](CalculatorModel& m) {
        click(m, "setMode", "graphing");
        // The mode is set before the graph takes the focus, and the keys follow only after that,
        // each sent with the graph flag set.
        m.handle(FieldFocus{std::nullopt, true});
        for (const Key key : keys) m.handle(KeyPress{key, {}, {}, {}, true});
    };
}

// Several entries share the same focus fields and differ only in prepare: the menu closed, opened
// by Enter or opened by a click, and the History list empty, filled or highlighted. The table must
// therefore hold whatever state lies behind a focus.
const Focus kFocuses[] = {
    {"nothing", [](CalculatorModel&) {}, {}, {}, {}},
    {"a graphing field",
     [](CalculatorModel& m) {
         click(m, "setMode", "graphing");
         m.handle(FieldFocus{GraphField::XMin});
     },
     GraphField::XMin, {}, {}},
    {"the closed menu", [](CalculatorModel&) {}, {}, DropDown::MainMenu, {}},
    {"the open menu",
     [](CalculatorModel& m) { m.handle(KeyPress{NamedKey::Enter, {}, DropDown::MainMenu}); },
     {}, DropDown::MainMenu, {}},
    {"the menu opened by a click", [](CalculatorModel& m) { click(m, "toggleMenu"); }, {}, DropDown::MainMenu, {}},
    {"a closed select box", [](CalculatorModel& m) { click(m, "setMode", "convert"); }, {}, DropDown::From, {}},
    {"an open select box",
     [](CalculatorModel& m) {
         click(m, "setMode", "convert");
         // The convert mode is chosen first so its Category select box exists to be opened by
         // Enter.
         m.handle(KeyPress{NamedKey::Enter, {}, DropDown::Category});
     },
     {}, DropDown::Category, {}},
    {"the close box", [](CalculatorModel&) {}, {}, {}, Control::CloseBox},
    {"the minimise box", [](CalculatorModel&) {}, {}, {}, Control::MinimizeBox},
    {"the History close box", [](CalculatorModel& m) { click(m, "toggleHistory"); }, {}, {}, Control::HistoryCloseBox},
    {"the empty History list", [](CalculatorModel& m) { click(m, "toggleHistory"); }, {}, {}, Control::HistoryList},
    {"the History list", calculateTwice, {}, {}, Control::HistoryList},
    {"a highlighted History list",
     [](CalculatorModel& m) {
         calculateTwice(m);
         // Down on a list that holds entries gives it a highlighted row.
         m.handle(KeyPress{NamedKey::Down, {}, {}, Control::HistoryList});
     },
     {}, {}, Control::HistoryList},
    {"the graph", graphAfter({}), {}, {}, {}, true},
    {"the graph with Shift", graphAfter({}), {}, {}, {}, true, true},
    {"the traced graph", graphAfter({NamedKey::Right}), {}, {}, {}, true},
    {"the graph with a number typed", graphAfter({NamedKey::Right, Key::typing('5')}), {}, {}, {}, true},
    {"a key of the keypad", [](CalculatorModel&) {}, {}, {}, {}, false, false, FocusPlace{FocusGroup::Keypad, std::nullopt}},
    {"the close box in the title bar", [](CalculatorModel&) {}, {}, {}, Control::CloseBox, false, false,
     FocusPlace{FocusGroup::TitleBar, 0}},
    {"the menu box in the title bar", [](CalculatorModel&) {}, {}, DropDown::MainMenu, {}, false, false,
     FocusPlace{FocusGroup::TitleBar, 2}},
    {"a base key", [](CalculatorModel& m) { click(m, "setMode", "programmer"); }, {}, {}, {}, false, false,
     FocusPlace{FocusGroup::ProgControls, std::nullopt}},
    {"a bit cell", [](CalculatorModel& m) { click(m, "setMode", "programmer"); }, {}, {}, {}, false, false,
     FocusPlace{FocusGroup::ProgBits, std::nullopt}},
    {"a view key of the graph", [](CalculatorModel& m) { click(m, "setMode", "graphing"); }, {}, {}, {}, false,
     false, FocusPlace{FocusGroup::GraphView, std::nullopt}},
};

// The page's lookup: is the key listed for this focus?
bool listedFor(const FocusKeyLists& table, Key key, const Focus& focus) {
    // The page's lists hold key names as strings, so the key is matched by its keyName text.
    const std::string name = keyName(key);
    const auto has = [&name](const std::vector<std::string>& keys) {
        return std::find(keys.begin(), keys.end(), name) != keys.end();
    };
    // The always list applies to every focus; whenNoFieldFocus applies only while no graphing
    // field has the focus, so on "a graphing field" a key found only there is not listed.
    if (has(table.always) || (!focus.field && has(table.whenNoFieldFocus))) return true;
    if (focus.dropDown && has(table.whenDropDownFocus)) return true;
    if (focus.onGraph && has(table.whenGraphFocus)) return true;
    // The per-group lists are keyed by focusGroupName; a group that has no entry in the map lists
    // nothing.
    if (focus.place) {
        const auto group = table.whenGroupFocus.find(focusGroupName(focus.place->group));
        if (group != table.whenGroupFocus.end() && has(group->second)) return true;
    }
    // The per-control lists are checked last; with no control focused, a key reaching this point
    // is unlisted.
    if (!focus.control) return false;
    const auto control = table.whenControlFocus.find(controlName(*focus.control));
    return control != table.whenControlFocus.end() && has(control->second);
}

// Every named key, followed by a fixed sample of typed characters that covers digits, operators,
// letters and the point.
std::vector<Key> keysToTry() {
    std::vector<Key> keys(kNamedKeys.begin(), kNamedKeys.end());
    for (const char c : {'7', '/', '=', '^', 'a', 'x', '0', '-', '+', '.', 'e'}) keys.push_back(Key::typing(c));
    return keys;
}

}  // namespace

// What the page keeps from the field and the host is what the model withholds, on every focus.
TEST(KeyTable, WithholdsWhatTheModelWithholds) {
    // Every focus is tried with every key, and each press gets its own new model, so no press can
    // leave state behind for the next.
    for (const Focus& focus : kFocuses) {
        for (const Key key : keysToTry()) {
            CalculatorModel model{"https://rates.test"};
            model.start();
            focus.prepare(model);
            // Every focus field is carried into the KeyPress in the order the struct declares
            // them.
            const Effects effects = model.handle(
                KeyPress{key, focus.field, focus.dropDown, focus.control, focus.onGraph, focus.shift, focus.place});
            // The model's withheld flag must match exactly whether the page's withheld table lists
            // the key for this focus, in both directions.
            EXPECT_EQ(effects.withheld, listedFor(keyTable().withheld, key, focus))
                << keyName(key) << " on " << focus.name;
        }
    }
}

// A named key the page does not send would have done nothing: the model changes nothing for it.
TEST(KeyTable, KeysThePageKeepsBackDoNothing) {
    for (const Focus& focus : kFocuses) {
        for (const NamedKey named : kNamedKeys) {
            // Only keys the page would not pass on are checked: Space is skipped, and so is any
            // key the read table lists for this focus.
            if (named == NamedKey::Space || listedFor(keyTable().read, named, focus)) continue;
            CalculatorModel model{"https://rates.test"};
            model.start();
            focus.prepare(model);
            // The snapshot before the key is taken with empty effects and the one after with the
            // key's effects, so a change in the state or in any effect fails the test.
            const auto before = snapshotJson(model, {});
            const Effects effects = model.handle(
                KeyPress{named, focus.field, focus.dropDown, focus.control, focus.onGraph, focus.shift, focus.place});
            EXPECT_EQ(snapshotJson(model, effects), before) << keyName(named) << " on " << focus.name;
        }
    }
}
