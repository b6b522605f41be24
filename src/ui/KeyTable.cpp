// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyTable.h"

#include <algorithm>
#include <array>

#include "ui/DropDownKeys.h"
#include "ui/Events.h"
#include "ui/FocusGroups.h"
#include "ui/GraphKeys.h"
#include "ui/HistoryListKeys.h"
#include "ui/Keyboard.h"
#include "ui/PageNames.h"

namespace vantrel {

namespace {

constexpr std::array kModes{Mode::Basic, Mode::Scientific, Mode::Programmer, Mode::Graphing, Mode::Convert};

// Whether the calculator's keyboard acts on the key in some mode.
bool keyboardReads(Key key, bool fieldFocused) {
    return std::any_of(kModes.begin(), kModes.end(),
                       [&](Mode mode) { return keyAction(key, fieldFocused, mode, 16).has_value(); });
}

// Whether a drop-down takes the key, closed, open with a highlight or open after a click.
bool dropDownTakes(Key key) {
    const DropDownState states[] = {{false, std::nullopt, 1, 3}, {true, 1, 1, 3}, {true, std::nullopt, 1, 3}};
    return std::any_of(std::begin(states), std::end(states),
                       [key](const DropDownState& state) { return dropDownKey(key, state).has_value(); });
}

// Whether the History list takes the key, empty, reached with nothing highlighted or highlighted.
bool historyListTakes(Key key) {
    const HistoryListState states[] = {{std::nullopt, std::nullopt, 0}, {std::nullopt, 1, 3}, {1, 1, 3}};
    return std::any_of(std::begin(states), std::end(states),
                       [key](const HistoryListState& state) { return historyListKey(key, state).has_value(); });
}

// Whether an item of the group takes the key: the moving keys in every group, Enter and Space where they
// press the item.
bool groupTakes(FocusGroup group, Key key) {
    const GroupShape square{2, std::vector<bool>(4, true)};
    return movedInGroup(key, square, 0).has_value() || (pressesGroupItem(group) && pressesBox(key));
}

bool controlTakes(Control control, Key key) {
    return control == Control::HistoryList ? historyListTakes(key) : pressesBox(key);
}

// The characters meeting a test, among the printable ASCII ones (no rule of the graph reads any other),
// by their names.
template <typename Test>
std::vector<std::string> typedKeys(Test test) {
    std::vector<std::string> names;
    for (char32_t c = U'!'; c <= U'~'; ++c)
        if (test(Key::typing(c))) names.push_back(keyName(Key::typing(c)));
    return names;
}

// The named keys meeting a test, in the enum's order, by their names.
template <typename Test>
std::vector<std::string> namedKeys(Test test) {
    std::vector<std::string> names;
    for (NamedKey named : kNamedKeys)
        if (test(Key(named))) names.push_back(keyName(named));
    return names;
}

KeyTable makeKeyTable() {
    KeyTable table;
    FocusKeyLists& withheld = table.withheld;
    for (const KeyRule& rule : keyboardRules()) {
        if (!rule.withheld) continue;
        (rule.fromField ? withheld.always : withheld.whenNoFieldFocus).push_back(keyName(rule.key));
    }
    // A key withheld from anywhere needs no other list.
    const auto withheldThere = [](bool takes, Key key) {
        return takes && withholdsTakenKey(key) && !isWithheld(key, true);
    };
    withheld.whenDropDownFocus = namedKeys([&](Key key) { return withheldThere(dropDownTakes(key), key); });

    FocusKeyLists& read = table.read;
    read.always = namedKeys([](Key key) { return keyboardReads(key, true); });
    const auto readAnyway = [](Key key) { return keyboardReads(key, false); };
    read.whenNoFieldFocus = namedKeys([&](Key key) { return readAnyway(key) && !keyboardReads(key, true); });
    read.whenDropDownFocus = namedKeys([&](Key key) { return dropDownTakes(key) && !readAnyway(key); });

    for (const Control control :
         {Control::CloseBox, Control::MinimizeBox, Control::HistoryCloseBox, Control::HistoryList}) {
        const std::string name(controlName(control));
        withheld.whenControlFocus[name] =
            namedKeys([&](Key key) { return withheldThere(controlTakes(control, key), key); });
        read.whenControlFocus[name] =
            namedKeys([&](Key key) { return controlTakes(control, key) && !readAnyway(key); });
    }
    for (const FocusGroup group : kFocusGroups) {
        const std::string name(focusGroupName(group));
        withheld.whenGroupFocus[name] = namedKeys([&](Key key) { return withheldThere(groupTakes(group, key), key); });
        read.whenGroupFocus[name] = namedKeys([&](Key key) { return groupTakes(group, key) && !readAnyway(key); });
    }
    // The graph keeps every key it takes from the page, which would scroll with the arrows and the page
    // keys; those are named, so the page is told to send them too.
    withheld.whenGraphFocus = namedKeys([&](Key key) { return withheldThere(graphTakes(key), key); });
    const auto typed = typedKeys([&](Key key) { return withheldThere(graphTakes(key), key); });
    withheld.whenGraphFocus.insert(withheld.whenGraphFocus.end(), typed.begin(), typed.end());
    read.whenGraphFocus = namedKeys([&](Key key) { return graphTakes(key) && !readAnyway(key); });
    return table;
}

}  // namespace

bool pressesBox(Key key) {
    return key == NamedKey::Enter || key == NamedKey::Space;
}

bool withholdsTakenKey(Key key) {
    return key != NamedKey::Tab;
}

const KeyTable& keyTable() {
    static const KeyTable table = makeKeyTable();
    return table;
}

bool readsWithoutFocus(Key key) {
    // The page sends every key named by one character: the typed ones and Space.
    return !key.named() || key == NamedKey::Space || keyboardReads(key, false);
}

}  // namespace vantrel
