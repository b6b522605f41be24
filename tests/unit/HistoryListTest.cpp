// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/HistoryList.h"

#include <gtest/gtest.h>

using vantrel::HistoryList;

TEST(HistoryList, NewestFirstAndClearWithoutSelectionRemovesNewest) {
    HistoryList h;
    h.log("1+1 = 2");
    h.log("2*3 = 6");
    h.log("9/3 = 3");
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h.entries()[0].raw, "9/3 = 3");
    h.deleteLast();
    EXPECT_EQ(h.entries()[0].raw, "2*3 = 6");
    h.deleteLast();
    h.deleteLast();
    h.deleteLast();  // empty: nothing happens
    EXPECT_EQ(h.size(), 0u);
}

TEST(HistoryList, SelectionFollowsItsEntryAndEndsWhenDeleted) {
    HistoryList h;
    h.log("a = 1");
    h.log("b = 2");
    h.select(1);     // "a = 1"
    h.log("c = 3");  // a new entry is not selected; the selection stays on its entry
    EXPECT_EQ(h.getSelected(), "a = 1");
    h.select(1);
    h.select(1);  // clicking the selected entry keeps it selected
    EXPECT_EQ(h.getSelected(), "b = 2");
    h.deleteLast();  // removes "c = 3"; "b = 2" stays selected
    EXPECT_EQ(h.getSelected(), "b = 2");
    h.deleteSelected();
    EXPECT_FALSE(h.getSelected());
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h.entries()[0].raw, "a = 1");
    h.select(7);  // past the end: nothing
    EXPECT_FALSE(h.getSelected());
}
