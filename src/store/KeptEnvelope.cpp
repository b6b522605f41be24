// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/KeptEnvelope.h"

#include "engines/json/JsonDepth.h"

namespace vantrel::keptEnvelope {

std::string dumped(const Json& value) {
    // Prints compact (-1 means no indentation), leaves non-ASCII characters unescaped, and swaps
    // invalid UTF-8 for U+FFFD instead of throwing.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string opening(const Kind& kind) {
    // Ends with ",\n" so that the caller appends its own members: {\n "format": "vantrel-calc
    // rates",\n "version": 1,\n.
    return "{\n \"format\": " + dumped(std::string(kind.format)) + ",\n \"version\": " + dumped(kind.version) +
           ",\n";
}

bool isOurs(const Json& json, const Kind& kind) {
    if (!json.is_object()) return false;
    const auto format = json.find("format");
    const auto version = json.find("version");
    // The version must be stored as an integer: 1.0 is refused.
    return format != json.end() && format->is_string() && format->get_ref<const std::string&>() == kind.format &&
           version != json.end() && version->is_number_integer() && *version == kind.version;
}

std::variant<Json, std::string> open(std::string_view text, const Kind& kind) {
    // The depth is checked on the raw text, before parsing, so deep input never reaches the
    // parser.
    if (jsonNestingExceeds(text, kMaxNesting)) return std::string("it nests too deeply");
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::string("it is not complete JSON");
    // The format is checked on its own first. A file of another kind gets kind.notOurs, and only a
    // file of this format with a different version gets "another version".
    const auto format = json.is_object() ? json.find("format") : json.end();
    if (!json.is_object() || format == json.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != kind.format)
        return std::string(kind.notOurs);
    if (!isOurs(json, kind)) return std::string("it is of another version");
    return json;
}

}  // namespace vantrel::keptEnvelope
