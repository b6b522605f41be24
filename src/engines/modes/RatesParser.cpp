// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/RatesParser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engines/json/JsonDepth.h"

namespace vantrel {

namespace {

// Only a value that a script would take as true counts as present: null, false, 0 and "" do not.
bool isPresent(const nlohmann::ordered_json& value) {
    if (value.is_null()) return false;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return true;
}

double dollarsPerUnit(const nlohmann::ordered_json& rate) {
    constexpr double kUnusable = std::numeric_limits<double>::quiet_NaN();
    if (!rate.is_number()) return kUnusable;
    const double unitsPerDollar = rate.get<double>();
    if (!(unitsPerDollar > 0) || !std::isfinite(unitsPerDollar)) return kUnusable;
    const double factor = 1 / unitsPerDollar;
    return std::isfinite(factor) ? factor : kUnusable;
}

// Outside input shown to the user: only the shape YYYY-MM-DD with a month and day that can be.
std::optional<std::string> plainDate(const nlohmann::ordered_json& body) {
    const auto date = body.find("date");
    if (date == body.end() || !date->is_string()) return std::nullopt;
    const std::string& text = date->get_ref<const std::string&>();
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    const int day = (text[8] - '0') * 10 + (text[9] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    return text;
}

RatesUpdate failed(std::string why) {
    RatesUpdate update;
    update.kind = RatesUpdate::Kind::Failed;
    update.failure = std::move(why);
    return update;
}

}  // namespace

RatesUpdate RatesParser::read(std::string_view body) {
    if (body.size() > kMaxBodyBytes) return failed("the response is too large");
    if (jsonNestingExceeds(body, kMaxNesting)) return failed("the response nests too deeply");

    const auto json = nlohmann::ordered_json::parse(body, nullptr, false);
    if (json.is_discarded()) return failed("the response is not valid JSON");

    RatesUpdate update;  // Keep
    if (!json.is_object()) return update;
    const auto rates = json.find("rates");
    if (rates == json.end() || !isPresent(*rates)) return update;
    // Any other present value (a number, a text, a list) is no map of codes; the table stays as it is.
    if (!rates->is_object()) return update;

    update.kind = RatesUpdate::Kind::Replace;
    update.date = plainDate(json);
    update.table.reserve(std::min(rates->size() + 1, kMaxCodes));
    update.table.push_back({"USD", 1});
    for (const auto& [code, rate] : rates->items()) {
        if (code == "USD")
            update.table.front().factor = dollarsPerUnit(rate);  // keeps its place at the top
        else if (code.size() <= kMaxCodeBytes && update.table.size() < kMaxCodes)
            update.table.push_back({code, dollarsPerUnit(rate)});
    }
    return update;
}

}  // namespace vantrel
