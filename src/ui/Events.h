// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engines/modes/ConvertEngine.h"
#include "engines/modes/GraphView.h"
#include "store/KeptSession.h"
#include "ui/Actions.h"
#include "ui/Key.h"

namespace vantrel {

// A click on an element carrying an action (itself or its nearest enclosing element).
// The action is read from the page's name and value texts when the event is read (readAction); one
// it could not read stays a RefusedAction, which the model reports on the console.
struct ActionClick {
    std::variant<Action, RefusedAction> action;
    bool inHistory = false;  // the element lies inside the History panel
    bool keyboard = false;   // pressed from the keyboard (Space on the focused key), not with the pointer
};

// A click that found no action element.
struct EmptyClick {
    bool inHistory = false;
};

// A click inside one of the converter's select boxes: on its trigger, or on an item of its open menu
// (item: a category key or a unit code).
struct SelectClick {
    SelectBox box = SelectBox::Category;
    std::optional<std::string> item;
};

struct HistoryClick {
    std::size_t index = 0;  // 0 is the newest entry
};

// The drop-downs the keyboard opens and moves through: the main menu and the converter's select boxes.
enum class DropDown { MainMenu, Category, From, To };

// The other controls the keyboard reaches: the title bar's close and minimise boxes, the History panel's
// close box, and the History panel's list of entries.
enum class Control { CloseBox, MinimizeBox, HistoryCloseBox, HistoryList };

// The groups of controls that Tab moves between and the arrow keys move within: the title bar's boxes,
// Programming mode's controls row (character readouts and bases), its word-size and signed row, its rows
// of every base, its bit cells, the keypad of the mode, the graph's view keys and the History panel's
// footer. Each is one stop for Tab and remembers where in it the keyboard last was.
enum class FocusGroup { TitleBar, ProgControls, ProgWord, ProgBases, ProgBits, Keypad, GraphView, HistoryFooter };

// A place in a group: its item, counted among the group's shown items in the page's order.
struct FocusPlace {
    FocusGroup group = FocusGroup::Keypad;
    std::optional<std::size_t> index;  // none: where the group last was
};

// key: the key read from the page's name for it. focus: the graphing field holding the keyboard focus when the key was pressed; dropDown: the
// drop-down holding it instead (its box, or an item of its open menu); control: the control holding it
// instead (the History list also while one of its entries holds it); onGraph: the graph itself holds it
// (focus "graph"), and shift says whether Shift was held. place: the group item holding the focus, also
// while it is a window box or the menu box.
struct KeyPress {
    Key key;
    std::optional<GraphField> focus;
    std::optional<DropDown> dropDown = std::nullopt;
    std::optional<Control> control = std::nullopt;
    bool onGraph = false;
    bool shift = false;
    std::optional<FocusPlace> place = std::nullopt;
};

// A graphing field took the keyboard focus, or (no field) the focus left the graphing fields; graph: the
// graph itself took it. place: an item of a group took it other than by the keyboard's own moves (a
// screen reader put it there, a menu closed onto its box); that item becomes the group's Tab stop.
struct FieldFocus {
    std::optional<GraphField> field;
    bool graph = false;
    std::optional<FocusPlace> place = std::nullopt;
};

// The pointer over the graph, in the page's pixels of the drawn graph (x, y from its top left; width and
// height its size): moved (the trace follows), left it, turned the wheel (deltaY: up is negative, zooms
// in about the pointer), pressed the button (grabbing the plane there) or moved with the button held
// (the grabbed point follows the pointer).
struct GraphPointer {
    enum class Kind { Move, Leave, Wheel, Press, Drag };
    Kind kind = Kind::Move;
    double x = 0;
    double y = 0;
    double width = 1;
    double height = 1;
    double deltaY = 0;
};

// The user changed a graphing field's text (typing, deleting, pasting, cutting).
struct FieldEdit {
    GraphField field = GraphField::EqRight;
    std::string text;
};

// The pending currency request completed with a body (and the response's status, 0 where unknown), or
// failed with a description.
struct RatesOutcome {
    std::optional<std::string> body;
    std::string error;
    int httpStatus = 0;
};

// The clock reads this from now on, in seconds since 1970-01-01 UTC: the host gives it before each
// event, and a script can set it to play a day or an hour later.
struct ClockSet {
    std::int64_t unixSeconds = 0;
};

// Copy: what the calculator shows goes to the desktop's clipboard (the effect `clipboard`).
struct Copy {};

// Paste: the text enters the entry as if typed. Without a text the host fills it from the desktop's
// clipboard before the model sees it; the model itself ignores such a paste.
struct Paste {
    std::optional<std::string> text;
};

// The page's layout is complete: the interface's start-up runs (once; a reloaded page changes nothing).
struct PageStart {};

using Event = std::variant<ActionClick, EmptyClick, SelectClick, HistoryClick, KeyPress, FieldFocus,
                           FieldEdit, RatesOutcome, PageStart, Copy, Paste, GraphPointer, ClockSet>;

// The window operations the model asks of the host, which carries them out later; the model never
// waits for them.
struct SetLogicalSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const SetLogicalSize&, const SetLogicalSize&) = default;
};
struct CloseWindow {
    friend bool operator==(const CloseWindow&, const CloseWindow&) = default;
};
struct MinimizeWindow {
    friend bool operator==(const MinimizeWindow&, const MinimizeWindow&) = default;
};
using WindowRequest = std::variant<SetLogicalSize, CloseWindow, MinimizeWindow>;

// The host operation's name for each request: "setLogicalSize", "closeWindow", "minimizeWindow".
std::string_view windowOperationName(const WindowRequest& request);

// "Keep History" tells the host's store what to do: keep this session (while the setting is on, after each
// change of the history or the memory; the whole session each time), or forget everything stored (the
// setting went off). The setting itself lives in the model alone.
struct KeepSession {
    KeptSession session;
    friend bool operator==(const KeepSession&, const KeepSession&) = default;
};
struct ForgetSession {
    friend bool operator==(const ForgetSession&, const ForgetSession&) = default;
};
using StoreRequest = std::variant<KeepSession, ForgetSession>;

// What one event asks of the world outside the model.
struct Effects {
    std::vector<WindowRequest> window;
    std::vector<std::string> console;         // lines for the web view's diagnostic console
    std::optional<std::string> ratesRequest;  // an address to GET; its outcome comes back as RatesOutcome
    bool withheld = false;                    // a key event: keep the key from the field and the host
    std::optional<std::string> clipboard;     // a text for the desktop's clipboard (a copy)
    std::optional<StoreRequest> store;        // given only when the history, memory or setting changed
    // Fresh currency rates to keep for later runs, whether or not "Keep History" is on: rates are no
    // personal data, and a later run without a network still converts with them.
    std::optional<KeptRates> keepRates;
    std::optional<FocusGroup> focus;          // the group whose remembered item is to take the keyboard focus
    // What a screen reader says once for this event: a result, a chosen mode, a notice. The displays
    // show the same facts; this is their spoken form, for a person who cannot see them change.
    std::optional<std::string> announcement;
};

}  // namespace vantrel
