// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include "ui/CalculatorModel.h"

namespace vantrel {

// Everything the page shows, plus what the last event asked of the host, as one JSON object:
// mode, calcWindowClass, input, display, menuOpen, menuHighlight, historyOpen, historyHighlight, windowSize,
// memory, second, angleUnit, keepHistory, notice, keyNames, effects, withheld, prog, convert, graph, history, keyWithholding.
// The page draws from this alone. The page's own updates also carry keyReading (see viewJson).
nlohmann::ordered_json snapshotJson(const CalculatorModel& model, const Effects& effects);

nlohmann::ordered_json effectsJson(const Effects& effects);

// The snapshot without its history and effects: what a view can compare member by member. It also holds
// keyReading, which names the keys the page sends (KeyTable).
nlohmann::ordered_json viewJson(const CalculatorModel& model);

}  // namespace vantrel

namespace vantrel {

// One line of JSON. Texts from outside may hold invalid UTF-8; such bytes are written as U+FFFD.
std::string jsonLine(const nlohmann::ordered_json& value);

}  // namespace vantrel
