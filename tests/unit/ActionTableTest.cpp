// SPDX-License-Identifier: GPL-3.0-or-later
// The action vocabulary: reading the page's names and values, refusing the rest aloud, and the keyboard
// keeping to the modes the table names.
#include "ui/Actions.h"

#include <gtest/gtest.h>

#include "ui/CalculatorModel.h"
#include "ui/Keyboard.h"
#include "ui/Snapshot.h"

using namespace vantrel;

namespace {

// Folds both outcomes of readAction into one string, with a refusal shown as "refused: " plus its
// reason, so that a single column of expected text covers accepted and refused reads.
std::string readAs(std::string_view name, std::optional<std::string> value) {
    const auto read = readAction(name, value);
    if (const auto* refused = std::get_if<RefusedAction>(&read)) return "refused: " + refused->reason;
    return describeAction(std::get<Action>(read));
}

}  // namespace

// The cases show that names are case-sensitive ("Append" is refused) and that accepted free text
// such as "Math.random()" passes through unchanged. Values are checked per action: appendHex takes
// "FF" but not "G" or lowercase "a", setBase takes "16" but not "2", and toggleBit takes "63" but
// refuses "64", a leading zero ("07"), a sign, trailing characters and the empty string.
TEST(ActionTable, ReadsValuesIntoTheirTypes) {
    struct Case {
        const char* name;
        std::optional<std::string> value;
        const char* expected;
    };
    const Case cases[] = {
        {"append", "7", "append \"7\""},
        {"append", "Math.random()", "append \"Math.random()\""},
        {"sciFunc", "Math.sqrt(x)", "sciFunc \"Math.sqrt(x)\""},
        {"setMode", "graphing", "setMode \"graphing\""},
        {"setBase", "16", "setBase \"16\""},
        {"appendHex", "FF", "appendHex \"FF\""},
        {"setCharMode", "unicode", "setCharMode \"unicode\""},
        {"flipBytes", "16", "flipBytes \"16\""},
        {"progFunc", "rol", "progFunc \"rol\""},
        {"memory", "subtract", "memory \"subtract\""},
        {"toggleBit", "63", "toggleBit \"63\""},
        {"calculate", std::nullopt, "calculate"},
        {"apend", "7", "refused: Unknown action \"apend\""},
        {"Append", "7", "refused: Unknown action \"Append\""},
        {"", std::nullopt, "refused: Unknown action \"\""},
        {"setMode", "Basic", "refused: Action \"setMode\" does not take the value \"Basic\""},
        {"setBase", "2", "refused: Action \"setBase\" does not take the value \"2\""},
        {"appendHex", "G", "refused: Action \"appendHex\" does not take the value \"G\""},
        {"appendHex", "a", "refused: Action \"appendHex\" does not take the value \"a\""},
        {"setCharMode", "none", "refused: Action \"setCharMode\" does not take the value \"none\""},
        {"setCharMode", "morse", "refused: Action \"setCharMode\" does not take the value \"morse\""},
        {"progFunc", "xor", "refused: Action \"progFunc\" does not take the value \"xor\""},
        {"memory", "store", "refused: Action \"memory\" does not take the value \"store\""},
        {"flipBytes", "32", "refused: Action \"flipBytes\" does not take the value \"32\""},
        {"toggleBit", "64", "refused: Action \"toggleBit\" does not take the value \"64\""},
        {"toggleBit", "07", "refused: Action \"toggleBit\" does not take the value \"07\""},
        {"toggleBit", "-1", "refused: Action \"toggleBit\" does not take the value \"-1\""},
        {"toggleBit", "1x", "refused: Action \"toggleBit\" does not take the value \"1x\""},
        {"toggleBit", "", "refused: Action \"toggleBit\" does not take the value \"\""},
        {"append", std::nullopt, "refused: Action \"append\" needs a value"},
        {"calculate", "1", "refused: Action \"calculate\" takes no value, got \"1\""},
    };
    // The name is streamed so that a failing case identifies itself.
    for (const auto& c : cases) EXPECT_EQ(readAs(c.name, c.value), c.expected) << c.name;
}

// Builds a value that each row should accept. The first of its choices is used when it has any,
// and the later ifs override that by value type, so Text rows get "1", Mode rows "basic", Base
// rows "8" and Bit rows "63". Reading under the wire name must then give that row's own name, so
// no wire name resolves to a different row.
TEST(ActionTable, EveryRowReadsBackUnderItsOwnName) {
    for (const ActionRow& row : actionTable()) {
        std::optional<std::string> value;
        if (!row.choices.empty()) value = std::string(row.choices.front());
        if (row.valueType == ValueType::Text) value = "1";
        if (row.valueType == ValueType::Mode) value = "basic";
        if (row.valueType == ValueType::Base) value = "8";
        if (row.valueType == ValueType::Bit) value = "63";
        const auto read = readAction(row.wireName, value);
        ASSERT_TRUE(std::holds_alternative<Action>(read)) << row.wireName;
        EXPECT_EQ(std::get<Action>(read).name, row.name) << row.wireName;
    }
}

// A refused action answers with one console line naming it and leaves everything else alone, also the
// open menus that any accepted click outside the History panel would close.
TEST(ActionTable, RefusedActionsSayWhyAndChangeNothing) {
    // Convert mode with "4" typed, the main menu open and the From select open gives the refused
    // clicks some state to disturb, including menus that an accepted click would close.
    CalculatorModel model{"https://rates.test"};
    model.start();
    model.handle(ActionClick{readAction("setMode", std::string("convert")), false});
    model.handle(ActionClick{readAction("append", std::string("4")), false});
    model.handle(ActionClick{readAction("toggleMenu", std::nullopt), false});
    model.handle(SelectClick{SelectBox::From, std::nullopt});
    const auto before = snapshotJson(model, {});
    ASSERT_TRUE(model.menuOpen());
    ASSERT_TRUE(model.convert().view().openMenu);

    // Four kinds of refusal: an unknown name, a value outside the choices, a value where none is
    // taken, and a missing value. Each must give exactly one console line quoting the name, no
    // window request and an identical snapshot.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"apend", "7"}, {"setMode", "cosmic"}, {"clearAll", "now"}, {"setBase", std::nullopt}}) {
        const Effects effects = model.handle(ActionClick{readAction(name, value), false});
        ASSERT_EQ(effects.console.size(), 1u) << name;
        EXPECT_NE(effects.console[0].find("\"" + name + "\""), std::string::npos) << effects.console[0];
        EXPECT_TRUE(effects.window.empty());
        EXPECT_EQ(snapshotJson(model, {}), before) << name;
    }
}

// Named keys and typed characters are tried in all five modes. Keys that give no action are
// skipped, and any action a key does give must list that mode in its row's producedIn.
TEST(ActionTable, KeysProduceActionsOnlyInTheirModes) {
    std::vector<Key> keys{NamedKey::Enter, NamedKey::Escape, NamedKey::Backspace};
    for (const char c : {'0', '7', '9', '.', '+', '-', '*', '/', '(', ')', '%', 'a', 'F', 'x'})
        keys.push_back(Key::typing(c));
    for (Mode mode : {Mode::Basic, Mode::Scientific, Mode::Programmer, Mode::Graphing, Mode::Convert}) {
        for (const Key key : keys) {
            const auto action = keyAction(key, false, mode, 16);
            if (!action) continue;
            EXPECT_TRUE(actionRow(action->name).producedIn.contains(mode))
                << keyName(key) << " gives " << describeAction(*action) << " in " << modeName(mode);
            // What a key produces reads back through the table like a click.
            const std::optional<std::string> value = std::holds_alternative<std::string>(action->value)
                                                         ? std::optional(action->text())
                                                         : std::nullopt;
            // Reading the key's action back through its row's wire name must reproduce exactly the
            // same Action, so the keyboard and the page share one vocabulary.
            EXPECT_EQ(readAction(actionRow(action->name).wireName, value),
                      (std::variant<Action, RefusedAction>(*action)))
                << keyName(key);
        }
    }
}
