// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engines/modes/UnitTables.h"

namespace vantrel {

// What a rates response does to the currency table.
struct RatesUpdate {
    enum class Kind {
        Replace,  // `table` is the new currency table
        Keep,     // the body parsed but holds no usable "rates"; nothing is reported
        Failed,   // the body is unusable; `failure` describes why
    };
    Kind kind = Kind::Keep;
    UnitTable table;
    std::string failure;
    // With Replace: the response's "date" where it is a plain date text, "2026-12-15"; the service
    // names the day its rates are of. Anything else there (another shape, another type) gives nothing.
    std::optional<std::string> date;
};

// Reads the body of a "/latest?from=USD" response: a JSON object whose member "rates" maps currency codes
// to units per US dollar. The new table holds USD first, then each code in the order received with the
// factor 1 / rate (US dollars per unit). A rate that is not a positive finite number, or whose inverse is
// not finite, keeps its code with a NaN factor, which the converter shows as "0.00".
// Never throws; bodies above kMaxBodyBytes or nested deeper than kMaxNesting fail without being parsed.
// The table keeps at most kMaxCodes codes (USD included), the first ones received; codes longer than
// kMaxCodeBytes are left out. Real services list a few hundred short codes; every code travels to the
// page in two menus, and each one is a menu item.
class RatesParser {
  public:
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;
    static constexpr int kMaxNesting = 64;
    static constexpr std::size_t kMaxCodes = 1000;
    static constexpr std::size_t kMaxCodeBytes = 32;

    static RatesUpdate read(std::string_view body);
};

}  // namespace vantrel
