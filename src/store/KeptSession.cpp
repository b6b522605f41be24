// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/KeptSession.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engines/json/JsonDepth.h"

namespace vantrel::keptSessionFormat {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "vantrel-calc history";
constexpr int kVersion = 1;
constexpr int kMaxNesting = 8;  // the format nests two deep

// The texts the history logs: "left = result" with something on the left, or a graph entry.
bool isHistoryText(const std::string& text) {
    if (text.starts_with("P: ")) return true;
    const std::size_t equals = text.find('=');
    return equals != std::string::npos && text.find_first_not_of(" \t") < equals;
}

std::string dumped(const Json& value) {
    // An entry is UTF-8 from the page; should one not be, it is written with U+FFFD rather than lost.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string write(const KeptSession& session, std::size_t maxBytes) {
    Json json = Json::object();
    json["format"] = kFormat;
    json["version"] = kVersion;
    json["memory"] = session.memory && std::isfinite(*session.memory) ? Json(*session.memory) : Json(nullptr);
    json["entries"] = Json::array();
    std::size_t size = dumped(json).size() + 64;  // the frame; one line per entry follows
    for (const auto& entry : session.entries) {
        if (json["entries"].size() == kMaxEntries) break;
        Json text = entry;
        size += dumped(text).size() + 4;  // indent, comma, line feed
        if (size > maxBytes) break;
        json["entries"].push_back(std::move(text));
    }
    // One entry a line keeps the file readable; the top level is indented by one space.
    std::string out = "{\n";
    out += " \"format\": " + dumped(json["format"]) + ",\n";
    out += " \"version\": " + dumped(json["version"]) + ",\n";
    out += " \"memory\": " + dumped(json["memory"]) + ",\n";
    out += " \"entries\": [";
    const auto& entries = json["entries"];
    for (std::size_t i = 0; i < entries.size(); ++i) out += (i ? ",\n  " : "\n  ") + dumped(entries[i]);
    out += entries.empty() ? "]\n}\n" : "\n ]\n}\n";
    return out;
}

std::variant<KeptSession, std::string> read(std::string_view text) {
    if (jsonNestingExceeds(text, kMaxNesting)) return std::string("it nests too deeply");
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::string("it is not complete JSON");
    if (!json.is_object()) return std::string("it is not a history file");
    const auto format = json.find("format");
    if (format == json.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat)
        return std::string("it is not a history file");
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer() || *version != kVersion)
        return std::string("it is of another version");

    KeptSession session;
    const auto memory = json.find("memory");
    if (memory != json.end() && !memory->is_null()) {
        if (!memory->is_number() || !std::isfinite(memory->get<double>()))
            return std::string("its memory is not a number");
        session.memory = memory->get<double>();
    }
    const auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_array()) return std::string("it holds no entries");
    for (const auto& entry : *entries) {
        if (!entry.is_string() || !isHistoryText(entry.get_ref<const std::string&>()))
            return std::string("an entry is not a history text");
        if (session.entries.size() < kMaxEntries) session.entries.push_back(entry.get<std::string>());
    }
    return session;
}

}  // namespace vantrel::keptSessionFormat
