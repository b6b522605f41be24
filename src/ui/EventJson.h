#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "ui/Events.h"

namespace vantrel {

// Reads one event written as JSON, as the page and the headless driver send them:
//   {"click": {"action": "append", "value": "7", "inHistory": false}}, {"click": null, "inHistory": true}
//   {"key": "Enter", "focus": "gXMin"}, {"key": "ArrowDown", "dropDown": "category"},
//   {"key": "Home", "control": "historyList"}, {"focus": "gYMax"},
//   {"focus": null}, {"focus": "graph"}, {"key": "ArrowLeft", "focus": "graph", "shift": true}
//   {"pointer": {"kind": "move", "x": 150, "y": 80, "width": 300, "height": 300}}, kinds "leave",
//   "wheel" (with "deltaY"), "press" and "drag" (the button held)
//   {"edit": {"field": "graphEqRight", "text": "x^2"}}
//   {"select": {"box": "category"}}, {"select": {"box": "from", "item": "KM"}}
//   {"history": 0}, {"rates": {"body": "..."}}, {"rates": {"error": "..."}}, {"start": {}}
// Anything else gives the reason it was not understood.
std::variant<Event, std::string> parseEvent(std::string_view text);

}  // namespace vantrel
