// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

// What every file the program keeps shares: a JSON object a person can read, opened by its format's
// name and version, so a file of another kind or version is told apart from a damaged one.
namespace vantrel::keptEnvelope {

using Json = nlohmann::ordered_json;

constexpr int kMaxNesting = 8;  // the formats nest two deep; deeper is refused before parsing

struct Kind {
    std::string_view format;   // "vantrel-calc history"
    int version;
    std::string_view notOurs;  // why a file of another format is refused: "it is not a history file"
};

// value's JSON text on one line; a string that is not UTF-8 is written with U+FFFD rather than lost.
std::string dumped(const Json& value);

// The file's first lines, "{", then the format and the version, one member a line indented by one space.
std::string opening(const Kind& kind);

bool isOurs(const Json& json, const Kind& kind);

// The file's object, or why the text is not one of kind: it nests too deeply, is not complete JSON, is of
// another format or of another version.
std::variant<Json, std::string> open(std::string_view text, const Kind& kind);

}  // namespace vantrel::keptEnvelope
