// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/CalendarDays.h"

namespace vantrel {

namespace {

// Reads exactly count decimal digits starting at from; a text that ends early or holds any
// non-digit there gives nothing, so a sign or a blank never passes.
std::optional<int> digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must lie in 1..12, since it indexes kDays directly; dayNumberOf checks that range before
// calling.
int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// Howard Hinnant's days_from_civil: exact for every Gregorian date.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // Years are counted from March, so the leap day ends the year and January and February belong
    // to the year before. Trace of 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear
    // (153*10+2)/5 = 306, dayOfEra 134685+92-3+306 = 135080, and 4*146097 + 135080 - 719468 = 0.
    year -= month <= 2;
    // Subtracting 399 makes the division round down for negative years, so each era covers 400
    // whole years.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::optional<std::int64_t> dayNumberOf(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    const auto year = digits(date, 0, 4);
    const auto month = digits(date, 5, 2);
    const auto day = digits(date, 8, 2);
    // The short-circuit keeps daysInMonth from being reached with a month outside 1..12; four
    // digits limit the year to 0000..9999.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month))
        return std::nullopt;
    return daysFromCivil(*year, *month, *day);
}

std::int64_t dayNumberAt(std::int64_t unixSeconds) {
    constexpr std::int64_t kDay = 86'400;
    // Rounds toward minus infinity: -1 second gives (1 + 86399) / 86400 = 1, so day -1, where
    // plain division would give day 0.
    return unixSeconds >= 0 ? unixSeconds / kDay : -((-unixSeconds + kDay - 1) / kDay);
}

std::optional<std::int64_t> unixSecondsOf(std::string_view moment) {
    if (moment.size() != 20 || moment[10] != 'T' || moment[13] != ':' || moment[16] != ':' || moment[19] != 'Z')
        return std::nullopt;
    const auto day = dayNumberOf(moment.substr(0, 10));
    const auto hour = digits(moment, 11, 2);
    const auto minute = digits(moment, 14, 2);
    const auto second = digits(moment, 17, 2);
    if (!day || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    // The fields are only range-checked, so 23:59:59 is the last second of a day and no leap
    // second is accepted.
    return *day * 86'400 + *hour * 3'600 + *minute * 60 + *second;
}

}  // namespace vantrel
