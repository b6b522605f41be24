#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engines/ConvertEngine.h"
#include "engines/GraphView.h"

namespace vantrel {

// A click on an element carrying an action (itself or its nearest enclosing element).
struct ActionClick {
    std::string action;
    std::optional<std::string> value;
    bool inHistory = false;  // the element lies inside the History panel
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

// key: the typed character, or "Enter", "Escape", "Backspace". focus: the graphing field holding the
// keyboard focus when the key was pressed.
struct KeyPress {
    std::string key;
    std::optional<GraphField> focus;
};

// A graphing field took the keyboard focus, or (no field) the focus left the graphing fields.
struct FieldFocus {
    std::optional<GraphField> field;
};

// The user changed a graphing field's text (typing, deleting, pasting, cutting).
struct FieldEdit {
    GraphField field = GraphField::EqRight;
    std::string text;
};

// The pending currency request completed with a body, or failed with a description.
struct RatesOutcome {
    std::optional<std::string> body;
    std::string error;
};

// The page's layout is complete: the interface's start-up runs (once; a reloaded page changes nothing).
struct PageStart {};

using Event = std::variant<ActionClick, EmptyClick, SelectClick, HistoryClick, KeyPress, FieldFocus,
                           FieldEdit, RatesOutcome, PageStart>;

// A window operation the host carries out later; the model never waits for it.
struct WindowRequest {
    std::string operation;  // "setLogicalSize", "closeWindow", "minimizeWindow"
    int width = 0;          // setLogicalSize only
    int height = 0;
    friend bool operator==(const WindowRequest&, const WindowRequest&) = default;
};

// What one event asks of the world outside the model.
struct Effects {
    std::vector<WindowRequest> window;
    std::vector<std::string> console;         // lines for the web view's diagnostic console
    std::optional<std::string> ratesRequest;  // an address to GET; its outcome comes back as RatesOutcome
    bool withheld = false;                    // a key event: keep the key from the field and the host
};

}  // namespace vantrel
