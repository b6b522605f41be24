// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/KeptSession.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engines/json/JsonDepth.h"
#include "engines/text/HistoryTexts.h"
#include "store/KeptEnvelope.h"

namespace vantrel::keptSessionFormat {

namespace {

using keptEnvelope::dumped;
using keptEnvelope::Json;

// Identifies history files, version 1.
constexpr keptEnvelope::Kind kHistory{"vantrel-calc history", 1, "it is not a history file"};

}  // namespace

std::string write(const KeptSession& session, std::size_t maxBytes) {
    Json json = Json::object();
    // A NaN or infinite memory is written as null, the same as no memory.
    json["memory"] = session.memory && std::isfinite(*session.memory) ? Json(*session.memory) : Json(nullptr);
    json["entries"] = Json::array();
    // The estimate starts with the opening, the compact dump of the empty frame, and 64 bytes of
    // room for the layout's line feeds and indents.
    std::size_t size = keptEnvelope::opening(kHistory).size() + dumped(json).size() + 64;  // the frame
    for (const auto& entry : session.entries) {
        // Entries past kMaxEntries are dropped.
        if (json["entries"].size() == kMaxEntries) break;
        Json text = entry;
        size += dumped(text).size() + 4;  // indent, comma, line feed
        // Stops at the first entry that would pass maxBytes, so every later entry is dropped,
        // smaller ones too. With an 8 MiB limit, a text of 100 bytes adds 102 for its quoted dump
        // plus 4.
        if (size > maxBytes) break;
        json["entries"].push_back(std::move(text));
    }
    // One entry a line keeps the file readable; the top level is indented by one space.
    std::string out = keptEnvelope::opening(kHistory);
    out += " \"memory\": " + dumped(json["memory"]) + ",\n";
    out += " \"entries\": [";
    const auto& entries = json["entries"];
    for (std::size_t i = 0; i < entries.size(); ++i) out += (i ? ",\n  " : "\n  ") + dumped(entries[i]);
    // An empty list closes on the same line, giving "[]".
    out += entries.empty() ? "]\n}\n" : "\n ]\n}\n";
    return out;
}

std::variant<KeptSession, std::string> read(std::string_view text) {
    auto opened = keptEnvelope::open(text, kHistory);
    if (auto* why = std::get_if<std::string>(&opened)) return std::move(*why);
    const Json& json = std::get<Json>(opened);

    KeptSession session;
    const auto memory = json.find("memory");
    // An absent or null memory leaves session.memory empty; it is not an error.
    if (memory != json.end() && !memory->is_null()) {
        if (!memory->is_number() || !std::isfinite(memory->get<double>()))
            return std::string("its memory is not a number");
        session.memory = memory->get<double>();
    }
    const auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_array()) return std::string("it holds no entries");
    for (const auto& entry : *entries) {
        // One bad entry refuses the whole file; salvage is what keeps the good ones.
        if (!entry.is_string() || !isHistoryText(entry.get_ref<const std::string&>()))
            return std::string("an entry is not a history text");
        // Entries past kMaxEntries are dropped without error.
        if (session.entries.size() < kMaxEntries) session.entries.push_back(entry.get<std::string>());
    }
    return session;
}

namespace {

// Only the bad elements go.
void keepGood(const Json& entry, KeptSession& session) {
    // An entry that is bad, or that comes after the list is full, is skipped instead of ending the
    // reading.
    if (entry.is_string() && isHistoryText(entry.get_ref<const std::string&>()) &&
        session.entries.size() < kMaxEntries)
        session.entries.push_back(entry.get<std::string>());
}

// The JSON value starting at pos (a string or a number), and where it ends; nothing where none is whole.
std::optional<std::pair<Json, std::size_t>> valueAt(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    // Scans to the first unescaped quote, stepping over each backslash's next character: "a\"b",
    // ends after the b's quote. No closing quote gives nothing.
    if (pos < text.size() && text[pos] == '"') {
        for (++end; end < text.size() && text[end] != '"'; ++end)
            if (text[end] == '\\') ++end;
        if (end >= text.size()) return std::nullopt;
        ++end;
    } else {
        // Anything that is not a string ends at the first comma, closing brace or line feed; none
        // of these gives nothing.
        end = text.find_first_of(",}\n", pos);
        if (end == std::string_view::npos) return std::nullopt;
    }
    // The slice must parse on its own; a cut number such as "1." gives nothing.
    Json value = Json::parse(text.substr(pos, end - pos), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::pair{std::move(value), end};
}

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && std::string_view(" \t\r\n").find(text[pos]) != std::string_view::npos) ++pos;
    return pos;
}

// A file this program wrote and something cut short: its lines are read as far as they are whole.
Salvaged salvageCut(std::string_view text, std::string why) {
    Salvaged out{{}, std::move(why)};
    // Looks for the format text exactly as write lays it out, with one space after the colon.
    // Other spacing salvages nothing.
    if (text.find(R"("format": "vantrel-calc history")") == std::string_view::npos) return out;
    // 10 is the length of "memory": with its space, so valueAt starts at the value.
    if (const std::size_t memory = text.find(R"("memory": )"); memory != std::string_view::npos)
        if (auto value = valueAt(text, memory + 10);
            value && value->first.is_number() && std::isfinite(value->first.get<double>()))
            out.session.memory = value->first.get<double>();
    const std::size_t entries = text.find(R"("entries": [)");
    if (entries == std::string_view::npos) return out;
    // 12 is the length of "entries": [ with its space. The loop reads strings one after another,
    // each followed by a comma, and stops at the first one that is cut short.
    for (std::size_t pos = skipBlanks(text, entries + 12); pos < text.size() && text[pos] == '"';) {
        auto value = valueAt(text, pos);
        if (!value) break;
        keepGood(value->first, out.session);
        pos = skipBlanks(text, value->second);
        // A missing comma is the end of the list or the point where the text was cut.
        if (pos >= text.size() || text[pos] != ',') break;
        pos = skipBlanks(text, pos + 1);
    }
    return out;
}

}  // namespace

Salvaged salvage(std::string_view text) {
    // A whole, valid file needs no salvage and gives an empty reason.
    auto whole = read(text);
    if (auto* good = std::get_if<KeptSession>(&whole)) return {std::move(*good), {}};
    std::string why = std::get<std::string>(whole);
    // A text that nests too deeply is not parsed at all, so nothing is salvaged.
    if (jsonNestingExceeds(text, keptEnvelope::kMaxNesting)) return {{}, std::move(why)};
    const Json json = Json::parse(text, nullptr, false);
    // Text that does not parse is taken as a file cut short and read line by line.
    if (json.is_discarded()) return salvageCut(text, std::move(why));
    Salvaged out{{}, std::move(why)};
    // Complete JSON of another format or version gives nothing, only the reason.
    if (!keptEnvelope::isOurs(json, kHistory)) return out;
    const auto memory = json.find("memory");
    if (memory != json.end() && memory->is_number() && std::isfinite(memory->get<double>()))
        out.session.memory = memory->get<double>();
    const auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_array()) return out;
    // Unlike read, a bad entry here drops only that entry.
    for (const auto& entry : *entries) keepGood(entry, out.session);
    return out;
}

}  // namespace vantrel::keptSessionFormat
