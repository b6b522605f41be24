// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's groups: Tab stops one per group, the arrow keys, Home and End inside them, Enter and Space
// on Programming mode's controls, and the keys handed back to the calculator after a menu choice.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "ui/CalculatorModel.h"
#include "ui/FocusGroups.h"
#include "ui/PageNames.h"

using namespace vantrel;

namespace {

// A 3-by-4 grid whose items 5 and 9 are not usable:
//   0  1  2  3
//   4 [5] 6  7
//   8 [9] 10 11
GroupShape gridWithGaps() {
    GroupShape shape{4, std::vector<bool>(12, true)};
    shape.usable[5] = shape.usable[9] = false;
    return shape;
}

TEST(GroupMoves, ArrowsHomeAndEndStayInTheRowOrColumnAndPassOverUnusableItems) {
    const GroupShape column{1, {true, true, false, true}};
    const struct {
        const GroupShape shape;
        std::size_t at;
        Key key;
        std::optional<std::size_t> expected;
    } cases[] = {
        {gridWithGaps(), 0, NamedKey::Right, 1},
        {gridWithGaps(), 3, NamedKey::Right, 3},   // the row's end: no wrap into the next row
        {gridWithGaps(), 4, NamedKey::Right, 6},   // over the gap
        {gridWithGaps(), 6, NamedKey::Left, 4},
        {gridWithGaps(), 4, NamedKey::Left, 4},    // the row's start
        {gridWithGaps(), 1, NamedKey::Down, 1},    // nothing usable below in that column
        {gridWithGaps(), 2, NamedKey::Down, 6},
        {gridWithGaps(), 10, NamedKey::Up, 6},
        {gridWithGaps(), 0, NamedKey::Up, 0},
        {gridWithGaps(), 6, NamedKey::Home, 4},    // the row's ends
        {gridWithGaps(), 4, NamedKey::End, 7},
        {gridWithGaps(), 6, NamedKey::Enter, std::nullopt},
        {gridWithGaps(), 6, Key::typing(U'7'), std::nullopt},
        {column, 1, NamedKey::Down, 3},
        {column, 1, NamedKey::Right, 3},           // one column: left and right go along it too
        {column, 3, NamedKey::Home, 0},            // one column: the group's ends
        {column, 0, NamedKey::End, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(movedInGroup(c.key, c.shape, c.at), c.expected) << keyName(c.key) << " from " << c.at;
}

TEST(GroupMoves, TheUsableItemNearestComesAfterFirst) {
    EXPECT_EQ(usableNear(gridWithGaps(), 5), 6u);
    const GroupShape lastGone{3, {true, true, false}};
    EXPECT_EQ(usableNear(lastGone, 2), 1u);
    EXPECT_EQ(usableNear(lastGone, 7), 1u);  // past the end: from the last item
}

void click(CalculatorModel& model, std::string_view action, std::optional<std::string> value = std::nullopt) {
    model.handle(ActionClick{readAction(action, value), false});
}

Effects keyOn(CalculatorModel& model, Key key, FocusGroup group, std::optional<std::size_t> index = std::nullopt) {
    KeyPress press{key, std::nullopt};
    press.place = FocusPlace{group, index};
    return model.handle(press);
}

std::optional<std::size_t> placeOf(const CalculatorModel& model, FocusGroup group) {
    for (const auto& [shown, place] : model.focusPlaces())
        if (shown == group) return place;
    return std::nullopt;
}

std::vector<FocusGroup> shownGroups(const CalculatorModel& model) {
    std::vector<FocusGroup> groups;
    for (const auto& [group, place] : model.focusPlaces()) groups.push_back(group);
    return groups;
}

CalculatorModel started() {
    CalculatorModel model{"https://rates.test"};
    model.start();
    return model;
}

}  // namespace

TEST(KeyboardGroups, EachModeShowsItsGroupsInThePageOrder) {
    using G = FocusGroup;
    CalculatorModel model = started();
    EXPECT_EQ(shownGroups(model), (std::vector{G::TitleBar, G::Keypad}));
    click(model, "setMode", "programmer");
    EXPECT_EQ(shownGroups(model), (std::vector{G::TitleBar, G::ProgControls, G::ProgWord, G::ProgBases,
                                               G::ProgBits, G::Keypad}));
    click(model, "toggleBinary");  // the bit readout hidden: its cells are no stop
    EXPECT_EQ(shownGroups(model), (std::vector{G::TitleBar, G::ProgControls, G::ProgWord, G::ProgBases, G::Keypad}));
    click(model, "setMode", "graphing");
    click(model, "toggleHistory");
    EXPECT_EQ(shownGroups(model), (std::vector{G::TitleBar, G::Keypad, G::GraphView, G::HistoryFooter}));
}

TEST(KeyboardGroups, ArrowsMoveTheKeypadsStopAndEachModeKeepsItsOwn) {
    CalculatorModel model = started();
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 0u);  // "⌫" in Basic mode
    EXPECT_TRUE(keyOn(model, NamedKey::Down, FocusGroup::Keypad).withheld);
    keyOn(model, NamedKey::Right, FocusGroup::Keypad);
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 5u);  // "8"
    click(model, "setMode", "scientific");
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 0u);
    keyOn(model, NamedKey::End, FocusGroup::Keypad);
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 9u);  // "÷", the end of a row of ten
    click(model, "setMode", "basic");
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 5u);
    // The page's word on where the focus is wins: from "7" (4), Up reaches "⌫" (0).
    keyOn(model, NamedKey::Up, FocusGroup::Keypad, 4);
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 0u);
}

TEST(KeyboardGroups, TypingAndEnterStayTheCalculatorsOnTheKeypad) {
    CalculatorModel model = started();
    for (const Key key : {Key::typing(U'1'), Key::typing(U'2'), Key::typing(U'+'), Key::typing(U'3')})
        keyOn(model, key, FocusGroup::Keypad, 6);
    EXPECT_FALSE(keyOn(model, NamedKey::Space, FocusGroup::Keypad, 6).withheld);  // the button presses itself
    keyOn(model, NamedKey::Enter, FocusGroup::Keypad, 6);
    EXPECT_EQ(model.display(), "15");
}

TEST(KeyboardGroups, TheProgrammerKeypadPassesOverGreyedLetterKeys) {
    CalculatorModel model = started();
    click(model, "setMode", "programmer");
    keyOn(model, NamedKey::Right, FocusGroup::Keypad, 2);  // from ")" over D E F to AC
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 6u);
    keyOn(model, NamedKey::Left, FocusGroup::Keypad);
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 2u);
    click(model, "setBase", "16");
    keyOn(model, NamedKey::Right, FocusGroup::Keypad);
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 3u);  // "D"
    // Back in base 10 the stop leaves the greyed key for the next usable one, and returns in base 16.
    click(model, "setBase", "10");
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 6u);
    click(model, "setBase", "16");
    EXPECT_EQ(placeOf(model, FocusGroup::Keypad), 3u);
}

TEST(KeyboardGroups, EnterAndSpacePressProgrammingModesControls) {
    CalculatorModel model = started();
    click(model, "setMode", "programmer");
    click(model, "append", "5");
    EXPECT_TRUE(keyOn(model, NamedKey::Space, FocusGroup::ProgControls, 6).withheld);  // "16"
    EXPECT_EQ(model.state().base, 16);
    keyOn(model, NamedKey::Enter, FocusGroup::ProgBases, 3);  // the BIN row
    EXPECT_EQ(model.state().base, 2);
    EXPECT_EQ(model.display(), "101");
    keyOn(model, NamedKey::Space, FocusGroup::ProgWord, 3);  // "8": an 8-bit word
    EXPECT_EQ(model.state().wordSize, prog::WordSize::Bits8);
    keyOn(model, NamedKey::Space, FocusGroup::ProgWord, 4);  // "Signed"
    EXPECT_TRUE(model.state().signedView);
    keyOn(model, NamedKey::Enter, FocusGroup::ProgControls, 0);  // "ASCII"
    EXPECT_EQ(model.prog().view().activeCharButton, CharMode::Ascii);
    keyOn(model, NamedKey::Space, FocusGroup::ProgBits, 62);  // bit 1
    EXPECT_EQ(model.display(), "111");
    // A cell above the 8-bit word does nothing, and the keyboard cannot reach one.
    EXPECT_TRUE(keyOn(model, NamedKey::Space, FocusGroup::ProgBits, 0).withheld);
    EXPECT_EQ(model.display(), "111");
    keyOn(model, NamedKey::Home, FocusGroup::ProgBits, 62);
    EXPECT_EQ(placeOf(model, FocusGroup::ProgBits), 56u);  // bit 7, the word's top
    keyOn(model, NamedKey::Up, FocusGroup::ProgBits);
    EXPECT_EQ(placeOf(model, FocusGroup::ProgBits), 56u);
}

TEST(KeyboardGroups, AMenuChoiceFromTheKeyboardHandsTheKeysBackToTheKeypad) {
    CalculatorModel model = started();
    const KeyPress onMenu{NamedKey::Enter, std::nullopt, DropDown::MainMenu};
    EXPECT_FALSE(model.handle(onMenu).focus);  // opening is not a choice
    model.handle(KeyPress{NamedKey::Down, std::nullopt, DropDown::MainMenu});
    const Effects chosen = model.handle(onMenu);  // Scientific
    EXPECT_EQ(model.state().mode, Mode::Scientific);
    EXPECT_EQ(chosen.focus, FocusGroup::Keypad);
    // History and Keep History are menu choices too; a click leaves the focus to the pointer.
    model.handle(onMenu);
    for (int i = 0; i < 4; ++i) model.handle(KeyPress{NamedKey::Down, std::nullopt, DropDown::MainMenu});
    EXPECT_EQ(model.handle(onMenu).focus, FocusGroup::Keypad);
    EXPECT_TRUE(model.historyOpen());
    click(model, "toggleMenu");
    const Effects clicked = model.handle(ActionClick{readAction("setMode", "basic"), false});
    EXPECT_FALSE(clicked.focus);
}

namespace {

std::string page() {
    std::ifstream file(std::string(VANTREL_WEB_DIR) + "/index.html");
    std::stringstream html;
    html << file.rdbuf();
    return html.str();
}

// The buttons of the element that opens with `opening`, up to the next element at its depth.
std::vector<std::string> buttonsAfter(const std::string& html, const std::string& opening, const std::string& item) {
    const auto start = html.find(opening);
    EXPECT_NE(start, std::string::npos) << opening;
    if (start == std::string::npos) return {};
    const auto end = html.find("\n        </div>", start);  // a keypad's closing tag
    const std::string part = html.substr(start, end - start);
    std::vector<std::string> found;
    const std::regex pattern(item);
    for (auto it = std::sregex_iterator(part.begin(), part.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

}  // namespace

// The model moves through the keypads by place; the page's keypads must lie as the model counts them.
TEST(KeyboardGroups, TheKeypadsLieAsThePageLaysThemOut) {
    const std::string html = page();
    CalculatorModel model = started();
    const struct {
        const char* mode;
        const char* keypad;
    } keypads[] = {{"basic", "keys-standard"}, {"scientific", "keys-standard"}, {"programmer", "keys-programmer"},
                   {"graphing", "keys-graphing"}, {"convert", "keys-convert"}};
    for (const auto& k : keypads) {
        click(model, "setMode", k.mode);
        const auto keys = buttonsAfter(html, std::string("class=\"keypad ") + k.keypad, "<button[^>]*>");
        std::vector<bool> shown;
        for (const std::string& key : keys)
            if (std::string(k.mode) != "basic" || key.find("sci-btn") == std::string::npos) shown.push_back(true);
        const GroupShape shape = model.groupShape(FocusGroup::Keypad);
        EXPECT_EQ(shape.count(), shown.size()) << k.mode;
        if (std::string(k.mode) != "programmer") continue;
        for (std::size_t i = 0; i < keys.size() && i < shape.count(); ++i)
            EXPECT_EQ(shape.usable[i], keys[i].find("hex-btn") == std::string::npos) << i;
    }
}
