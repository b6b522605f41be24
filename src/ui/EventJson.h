// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "ui/Events.h"

namespace vantrel {

// Reads one event written as JSON, as the page and the headless driver send them:
//   {"click": {"action": "append", "value": "7", "inHistory": false}}, {"click": null, "inHistory": true},
//   {"click": {"action": "removeFormula", "value": "1", "keyboard": true}} (a key pressed with Space)
//   {"key": "7", "focus": "gXMin"}, {"key": "7", "dropDown": "category"},
//   {"key": "7", "control": "historyList"}, {"focus": "gYMax"},
//   {"focus": null}, {"focus": "graph"}, {"key": "ArrowLeft", "focus": "graph", "shift": true}
//   {"pointer": {"kind": "move", "x": 150, "y": 80, "width": 300, "height": 300}}, kinds "leave",
//   "wheel" (with "deltaY"), "press" and "drag" (the button held)
//   {"edit": {"field": "graphEqRight", "text": "x^2"}}
//   {"select": {"box": "category"}}, {"select": {"box": "from", "item": "KM"}}
//   {"history": 0}, {"rates": {"body": "...", "status": 200}}, {"rates": {"error": "..."}}, {"start": {}},
//   {"now": "2026-12-16T09:30:00Z"}
// A key is named as the page's KeyboardEvent.key names it (readKey). Anything else gives the reason it
// was not understood.
std::variant<Event, std::string> parseEvent(std::string_view text);
// The same for an event read already, as the host's request carries it: the same bounds and refusals.
std::variant<Event, std::string> readEvent(const nlohmann::ordered_json& event);

}  // namespace vantrel
