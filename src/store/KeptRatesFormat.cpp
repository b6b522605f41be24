// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/KeptRatesFormat.h"

#include <cmath>
#include <limits>

#include "engines/modes/CalendarDays.h"
#include "engines/modes/RatesParser.h"
#include "store/KeptEnvelope.h"

namespace vantrel::keptRatesFormat {

namespace {

using keptEnvelope::dumped;
using keptEnvelope::Json;

// Identifies rates files, version 1.
constexpr keptEnvelope::Kind kRates{"vantrel-calc rates", 1, "it is not a rates file"};

// Rejects zero, negative, NaN and infinite factors.
bool usable(double factor) {
    return std::isfinite(factor) && factor > 0;
}

}  // namespace

std::string write(const KeptRates& rates) {
    // One code a line keeps the file readable; the top level is indented by one space.
    std::string out = keptEnvelope::opening(kRates);
    out += " \"fetchedAt\": " + dumped(rates.fetchedAt) + ",\n";
    // A missing date is written as null, never left out, because read needs the key to be present.
    out += " \"date\": " + dumped(rates.date ? Json(*rates.date) : Json(nullptr)) + ",\n";
    out += " \"dollarsPerUnit\": {";
    for (std::size_t i = 0; i < rates.table.size(); ++i) {
        const Unit& unit = rates.table[i];
        // An unusable factor is written as null because JSON has no NaN or infinity. read turns
        // the null back into NaN.
        out += (i ? ",\n  " : "\n  ") + dumped(unit.code) + ": " +
               dumped(usable(unit.factor) ? Json(unit.factor) : Json(nullptr));
    }
    // An empty table closes on the same line as "{}". read refuses that file with "it holds no
    // rates".
    out += rates.table.empty() ? "}\n}\n" : "\n }\n}\n";
    return out;
}

std::variant<KeptRates, std::string> read(std::string_view text) {
    auto opened = keptEnvelope::open(text, kRates);
    if (auto* why = std::get_if<std::string>(&opened)) return std::move(*why);
    const Json& json = std::get<Json>(opened);

    KeptRates rates;
    const auto fetchedAt = json.find("fetchedAt");
    // The time must be an integer; 1.5 or "1797408000" is refused.
    if (fetchedAt == json.end() || !fetchedAt->is_number_integer())
        return std::string("it does not say when the rates arrived");
    rates.fetchedAt = fetchedAt->get<std::int64_t>();
    const auto date = json.find("date");
    // The key must be present, even when its value is null.
    if (date == json.end()) return std::string("it names no date");
    if (!date->is_null()) {
        // The string must be a day that dayNumberOf accepts.
        if (!date->is_string() || !dayNumberOf(date->get_ref<const std::string&>()))
            return std::string("its date is not a day");
        rates.date = date->get<std::string>();
    }
    const auto factors = json.find("dollarsPerUnit");
    if (factors == json.end() || !factors->is_object() || factors->empty())
        return std::string("it holds no rates");
    // The limits are the same as for a fetched answer, RatesParser's kMaxCodes and kMaxCodeBytes.
    if (factors->size() > RatesParser::kMaxCodes) return std::string("it holds too many rates");
    rates.table.reserve(factors->size());
    for (const auto& [code, factor] : factors->items()) {
        if (code.empty() || code.size() > RatesParser::kMaxCodeBytes)
            return std::string("a currency code is not one");
        if (factor.is_null()) {
            // Read back as NaN, as the table held the factor before it was written.
            rates.table.push_back({code, std::numeric_limits<double>::quiet_NaN()});
            continue;
        }
        // A single zero, negative or non-numeric factor refuses the whole file.
        if (!factor.is_number() || !usable(factor.get<double>())) return std::string("a rate is not one");
        rates.table.push_back({code, factor.get<double>()});
    }
    return rates;
}

}  // namespace vantrel::keptRatesFormat
