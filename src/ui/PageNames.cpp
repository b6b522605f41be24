// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageNames.h"

namespace vantrel {

namespace {

// Each table pairs a value with its page name and is searched linearly in both directions; a value
// left out gets its lookup's fallback, and a name used twice would always resolve to the first
// pair.
constexpr std::array<std::pair<GraphField, std::string_view>, 10> kFieldIds{{
    {GraphField::XMin, "gXMin"},
    {GraphField::XMax, "gXMax"},
    {GraphField::YMin, "gYMin"},
    {GraphField::YMax, "gYMax"},
    {GraphField::EqRight, "graphEqRight"},
    {GraphField::EqLeft, "graphEqLeft"},
    {GraphField::EqRight2, "graphEqRight2"},
    {GraphField::EqLeft2, "graphEqLeft2"},
    {GraphField::EqRight3, "graphEqRight3"},
    {GraphField::EqLeft3, "graphEqLeft3"},
}};

// The same words as kDropDownNames; separate tables keep a SelectBox and a DropDown apart even
// where their names match.
constexpr std::array<std::pair<SelectBox, std::string_view>, 3> kSelectBoxNames{{
    {SelectBox::Category, "category"},
    {SelectBox::From, "from"},
    {SelectBox::To, "to"},
}};

constexpr std::array<std::pair<DropDown, std::string_view>, 4> kDropDownNames{{
    {DropDown::MainMenu, "menu"},
    {DropDown::Category, "category"},
    {DropDown::From, "from"},
    {DropDown::To, "to"},
}};

constexpr std::array<std::pair<Control, std::string_view>, 4> kControlNames{{
    {Control::CloseBox, "close"},
    {Control::MinimizeBox, "minimize"},
    {Control::HistoryCloseBox, "closeHistory"},
    {Control::HistoryList, "historyList"},
}};

// These group names also key the snapshot's "focusGroups" object and its effects' "focus" member.
constexpr std::array<std::pair<FocusGroup, std::string_view>, 8> kFocusGroupNames{{
    {FocusGroup::TitleBar, "titleBar"},
    {FocusGroup::ProgControls, "progControls"},
    {FocusGroup::ProgWord, "progWord"},
    {FocusGroup::ProgBases, "progBases"},
    {FocusGroup::ProgBits, "progBits"},
    {FocusGroup::Keypad, "keypad"},
    {FocusGroup::GraphView, "graphView"},
    {FocusGroup::HistoryFooter, "historyFooter"},
}};

}  // namespace

std::string_view focusGroupName(FocusGroup group) {
    for (const auto& [g, name] : kFocusGroupNames)
        if (g == group) return name;
    // Fallback for a group missing from the table; the reverse lookup instead returns none for an
    // unknown name.
    return "keypad";
}

std::optional<FocusGroup> focusGroupFromName(std::string_view name) {
    for (const auto& [g, n] : kFocusGroupNames)
        if (n == name) return g;
    return std::nullopt;
}

std::string_view graphFieldId(GraphField field) {
    for (const auto& [f, id] : kFieldIds)
        if (f == field) return id;
    // Fallback for a field missing from kFieldIds.
    return "graphEqRight";
}

std::optional<GraphField> graphFieldFromId(std::string_view id) {
    for (const auto& [f, name] : kFieldIds)
        if (name == id) return f;
    return std::nullopt;
}

// Curve and any value outside the listed cases give "curve".
std::string_view strokeKindName(StrokeKind kind) {
    switch (kind) {
        case StrokeKind::Guide:
            return "guide";
        case StrokeKind::Trace:
            return "trace";
        case StrokeKind::Curve:
            break;
    }
    return "curve";
}

std::string_view selectBoxName(SelectBox box) {
    for (const auto& [b, name] : kSelectBoxNames)
        if (b == box) return name;
    return "category";
}

std::optional<SelectBox> selectBoxFromName(std::string_view name) {
    for (const auto& [b, n] : kSelectBoxNames)
        if (n == name) return b;
    return std::nullopt;
}

std::string_view dropDownName(DropDown dropDown) {
    for (const auto& [d, name] : kDropDownNames)
        if (d == dropDown) return name;
    return "menu";
}

std::optional<DropDown> dropDownFromName(std::string_view name) {
    for (const auto& [d, n] : kDropDownNames)
        if (n == name) return d;
    return std::nullopt;
}

std::string_view controlName(Control control) {
    for (const auto& [c, name] : kControlNames)
        if (c == control) return name;
    // Fallback for a control missing from kControlNames.
    return "historyList";
}

std::optional<Control> controlFromName(std::string_view name) {
    for (const auto& [c, n] : kControlNames)
        if (n == name) return c;
    return std::nullopt;
}

// Each check is separate and pushes in a fixed order, so the result follows that order whatever
// the state; activeBase matches at most one of 2, 8, 10 and 16, and any other base adds no id.
// Example: Ascii characters, base 16 and signed give ["btnCharAscii", "btnBase16", "btnSigned"].
std::vector<std::string_view> progActiveControlIds(const ProgView& view) {
    std::vector<std::string_view> ids;
    if (view.activeCharButton == CharMode::Ascii) ids.push_back("btnCharAscii");
    if (view.activeCharButton == CharMode::Unicode) ids.push_back("btnCharUnicode");
    if (view.binaryButtonActive) ids.push_back("btnToggleBin");
    if (view.activeBase == 2) ids.push_back("btnBase2");
    if (view.activeBase == 8) ids.push_back("btnBase8");
    if (view.activeBase == 10) ids.push_back("btnBase10");
    if (view.activeBase == 16) ids.push_back("btnBase16");
    if (view.signedActive) ids.push_back("btnSigned");
    return ids;
}

std::string calcWindowClass(Mode mode) {
    // The result holds two space-separated classes: "calculator" and "mode-" joined with
    // modeName's word.
    return "calculator mode-" + std::string(modeName(mode));
}

}  // namespace vantrel
