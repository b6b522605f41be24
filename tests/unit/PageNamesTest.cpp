// SPDX-License-Identifier: GPL-3.0-or-later
// The page's names for the engines' facts: each reads back, and the ids are the layout's.
#include "ui/PageNames.h"

#include <gtest/gtest.h>

using namespace vantrel;

TEST(PageNames, GraphFieldIdsRoundTrip) {
    for (GraphField f : {GraphField::XMin, GraphField::XMax, GraphField::YMin, GraphField::YMax,
                         GraphField::EqRight, GraphField::EqLeft})
        EXPECT_EQ(graphFieldFromId(graphFieldId(f)), f);
    EXPECT_EQ(graphFieldId(GraphField::XMin), "gXMin");
    EXPECT_EQ(graphFieldId(GraphField::EqRight), "graphEqRight");
    EXPECT_FALSE(graphFieldFromId("display"));
}

TEST(PageNames, SelectBoxNamesRoundTrip) {
    for (SelectBox box : {SelectBox::Category, SelectBox::From, SelectBox::To})
        EXPECT_EQ(selectBoxFromName(selectBoxName(box)), box);
    EXPECT_EQ(selectBoxName(SelectBox::From), "from");
    EXPECT_FALSE(selectBoxFromName("Category"));
}

TEST(PageNames, ProgControlsCarryingTheActiveMark) {
    ProgView view;
    EXPECT_EQ(progActiveControlIds(view), std::vector<std::string_view>{"btnBase10"});
    view.activeBase = 16;
    view.activeCharButton = CharMode::Unicode;
    view.binaryButtonActive = true;
    EXPECT_EQ(progActiveControlIds(view),
              (std::vector<std::string_view>{"btnCharUnicode", "btnToggleBin", "btnBase16"}));
    EXPECT_EQ(calcWindowClass(Mode::Programmer), "calculator mode-programmer");
}
