// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engines/modes/UnitTables.h"

namespace vantrel {

// The last currency table a rates answer gave, kept between runs so that the converter works offline.
struct KeptRates {
    UnitTable table;                  // US dollars per unit, USD first, as the rates reader builds it
    std::optional<std::string> date;  // the day the service named its rates of, "2026-12-15"
    std::int64_t fetchedAt = 0;       // when the answer arrived, in seconds since 1970-01-01 UTC
};

}  // namespace vantrel
