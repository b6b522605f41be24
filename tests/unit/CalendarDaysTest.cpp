// SPDX-License-Identifier: GPL-3.0-or-later
// Day numbers, by which the rates' age is told, against dates whose distance is known.
#include "engines/modes/CalendarDays.h"

#include <gtest/gtest.h>

using namespace vantrel;

// Day numbers count days from 1970-01-01 as day zero, so dates before it are negative. The
// differences across 28 February test both century cases of the leap rule: 2000 is divisible by
// 400 and 2100 only by 100.
TEST(CalendarDays, DatesCountFromTheEpochAcrossLeapYears) {
    EXPECT_EQ(dayNumberOf("1970-01-01"), 0);
    EXPECT_EQ(dayNumberOf("1969-12-31"), -1);
    EXPECT_EQ(dayNumberOf("2000-03-01").value() - dayNumberOf("2000-02-28").value(), 2);  // 2000 is leap
    EXPECT_EQ(dayNumberOf("2100-03-01").value() - dayNumberOf("2100-02-28").value(), 1);  // 2100 is not
    EXPECT_EQ(dayNumberOf("2026-12-16").value() - dayNumberOf("2026-12-07").value(), 9);
    EXPECT_EQ(dayNumberOf("2027-01-01").value() - dayNumberOf("2026-01-01").value(), 365);
    // The figure 20,803 for 2026-12-16 is reused below, where it is multiplied by 86,400 to check
    // a moment on that day.
    EXPECT_EQ(dayNumberOf("2026-12-16"), 20'803);
}

// Each rejected text breaks one rule: a day the month lacks, month 13 or 0, day 0, a one-digit
// month, another separator, a trailing space, a full-width digit, an empty text, or a sign in
// place of a digit. 2024-02-29 passes because 2024 is a leap year.
TEST(CalendarDays, OnlyRealDaysInTheOneShapeAreRead) {
    for (const char* text : {"2026-02-29", "2026-04-31", "2026-13-01", "2026-00-10", "2026-12-00", "2026-1-15",
                             "2026/12/15", "2026-12-15 ", "２026-12-15", "", "+026-12-15"})
        EXPECT_FALSE(dayNumberOf(text)) << text;
    EXPECT_TRUE(dayNumberOf("2024-02-29"));
}

// Moments must be UTC, with a T and a trailing Z, hours 0 to 23 and minutes 0 to 59. dayNumberAt
// rounds toward minus infinity, so -1 and -86,400 seconds both fall on day -1, and -86,401 on day
// -2.
TEST(CalendarDays, MomentsAndTheirDays) {
    EXPECT_EQ(unixSecondsOf("1970-01-01T00:00:00Z"), 0);
    EXPECT_EQ(unixSecondsOf("2026-12-16T09:30:05Z"), 20'803LL * 86'400 + 9 * 3'600 + 30 * 60 + 5);
    for (const char* text : {"2026-12-16T24:00:00Z", "2026-12-16T09:60:00Z", "2026-12-16T09:30:00",
                             "2026-12-16 09:30:00Z", "2026-12-16T09:30:00+01:00"})
        EXPECT_FALSE(unixSecondsOf(text)) << text;
    EXPECT_EQ(dayNumberAt(0), 0);
    EXPECT_EQ(dayNumberAt(86'399), 0);
    EXPECT_EQ(dayNumberAt(86'400), 1);
    EXPECT_EQ(dayNumberAt(-1), -1);
    EXPECT_EQ(dayNumberAt(-86'400), -1);
    EXPECT_EQ(dayNumberAt(-86'401), -2);
}
