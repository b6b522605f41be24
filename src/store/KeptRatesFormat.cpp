// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/KeptRatesFormat.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engines/json/JsonDepth.h"
#include "engines/modes/CalendarDays.h"
#include "engines/modes/RatesParser.h"

namespace vantrel::keptRatesFormat {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "vantrel-calc rates";
constexpr int kVersion = 1;
constexpr int kMaxNesting = 8;  // the format nests two deep

std::string dumped(const Json& value) {
    // A code is the service's text; should one not be UTF-8, it is written with U+FFFD rather than lost.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool usable(double factor) {
    return std::isfinite(factor) && factor > 0;
}

}  // namespace

std::string write(const KeptRates& rates) {
    // One code a line keeps the file readable; the top level is indented by one space.
    std::string out = "{\n";
    out += " \"format\": " + dumped(std::string(kFormat)) + ",\n";
    out += " \"version\": " + dumped(kVersion) + ",\n";
    out += " \"fetchedAt\": " + dumped(rates.fetchedAt) + ",\n";
    out += " \"date\": " + dumped(rates.date ? Json(*rates.date) : Json(nullptr)) + ",\n";
    out += " \"dollarsPerUnit\": {";
    for (std::size_t i = 0; i < rates.table.size(); ++i) {
        const Unit& unit = rates.table[i];
        out += (i ? ",\n  " : "\n  ") + dumped(unit.code) + ": " +
               dumped(usable(unit.factor) ? Json(unit.factor) : Json(nullptr));
    }
    out += rates.table.empty() ? "}\n}\n" : "\n }\n}\n";
    return out;
}

std::variant<KeptRates, std::string> read(std::string_view text) {
    if (jsonNestingExceeds(text, kMaxNesting)) return std::string("it nests too deeply");
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::string("it is not complete JSON");
    const auto format = json.is_object() ? json.find("format") : json.end();
    if (!json.is_object() || format == json.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != kFormat)
        return std::string("it is not a rates file");
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer() || *version != kVersion)
        return std::string("it is of another version");

    KeptRates rates;
    const auto fetchedAt = json.find("fetchedAt");
    if (fetchedAt == json.end() || !fetchedAt->is_number_integer())
        return std::string("it does not say when the rates arrived");
    rates.fetchedAt = fetchedAt->get<std::int64_t>();
    const auto date = json.find("date");
    if (date == json.end()) return std::string("it names no date");
    if (!date->is_null()) {
        if (!date->is_string() || !dayNumberOf(date->get_ref<const std::string&>()))
            return std::string("its date is not a day");
        rates.date = date->get<std::string>();
    }
    const auto factors = json.find("dollarsPerUnit");
    if (factors == json.end() || !factors->is_object() || factors->empty())
        return std::string("it holds no rates");
    if (factors->size() > RatesParser::kMaxCodes) return std::string("it holds too many rates");
    rates.table.reserve(factors->size());
    for (const auto& [code, factor] : factors->items()) {
        if (code.empty() || code.size() > RatesParser::kMaxCodeBytes)
            return std::string("a currency code is not one");
        if (factor.is_null()) {
            rates.table.push_back({code, std::numeric_limits<double>::quiet_NaN()});
            continue;
        }
        if (!factor.is_number() || !usable(factor.get<double>())) return std::string("a rate is not one");
        rates.table.push_back({code, factor.get<double>()});
    }
    return rates;
}

}  // namespace vantrel::keptRatesFormat
