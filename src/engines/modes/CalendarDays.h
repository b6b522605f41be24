// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {

// Days counted from 1970-01-01 (day 0) in the proleptic Gregorian calendar, UTC.

// "2026-12-15" as a day number; nothing for another shape or a day the calendar lacks ("2026-02-30").
std::optional<std::int64_t> dayNumberOf(std::string_view date);

// The day a moment (seconds since 1970-01-01 00:00 UTC) falls on; moments before 1970 included.
std::int64_t dayNumberAt(std::int64_t unixSeconds);

// "2026-12-16T09:30:00Z" as seconds since 1970-01-01 00:00 UTC; nothing for any other shape.
std::optional<std::int64_t> unixSecondsOf(std::string_view moment);

}  // namespace vantrel
