// SPDX-License-Identifier: GPL-3.0-or-later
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
//   {"focus": null}
//   {"edit": {"field": "graphEqRight", "text": "x^2"}}
//   {"select": {"box": "category"}}, {"select": {"box": "from", "item": "KM"}}
//   {"history": 0}, {"rates": {"body": "..."}}, {"rates": {"error": "..."}}, {"start": {}}
// Anything else gives the reason it was not understood.
std::variant<Event, std::string> parseEvent(std::string_view text);

}  // namespace vantrel
