// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/modes/ConvertEngine.h"
#include "engines/modes/GraphView.h"
#include "engines/modes/ProgEngine.h"
#include "engines/modes/state.h"
#include "ui/Events.h"

// The page's names for what the engines state: element ids, class names and the words the snapshot
// and the events use. The engines know none of these; the page spells them once more in web/names.js.
namespace vantrel {

// "gXMin", "gXMax", "gYMin", "gYMax", "graphEqRight", "graphEqLeft".
std::string_view graphFieldId(GraphField field);
std::optional<GraphField> graphFieldFromId(std::string_view id);

// "category", "from", "to".
std::string_view selectBoxName(SelectBox box);
std::optional<SelectBox> selectBoxFromName(std::string_view name);

// "menu", "category", "from", "to".
std::string_view dropDownName(DropDown dropDown);
std::optional<DropDown> dropDownFromName(std::string_view name);

// "close", "minimize", "closeHistory", "historyList".
std::string_view controlName(Control control);
std::optional<Control> controlFromName(std::string_view name);

// "titleBar", "progControls", "progWord", "progBases", "progBits", "keypad", "graphView", "historyFooter".
std::string_view focusGroupName(FocusGroup group);
std::optional<FocusGroup> focusGroupFromName(std::string_view name);

// The ids of Programming mode's controls that carry the active mark, in their order on the controls
// row: "btnCharAscii", "btnCharUnicode", "btnToggleBin", "btnBase8", "btnBase10", "btnBase16".
std::vector<std::string_view> progActiveControlIds(const ProgView& view);

// The kind of a graph stroke, whose colour the page's theme gives as --graph-<kind>: "guide", "curve".
std::string_view strokeKindName(StrokeKind kind);

// The calculator window's class, by which the layout shows the mode's panels: "calculator mode-basic".
std::string calcWindowClass(Mode mode);

}  // namespace vantrel
