// SPDX-License-Identifier: GPL-3.0-or-later
// The page's names for the engines' facts: each reads back, and every id names an element of the page.
#include "ui/PageNames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace vantrel;

namespace {

// Reads index.html from VANTREL_WEB_DIR and collects the value of every id attribute that follows
// whitespace, is written in double quotes and is not empty. A missing file gives an empty set,
// which the "display" assertion further down turns into a plain failure. std::less<> lets contains
// take a string_view without building a std::string.
std::set<std::string, std::less<>> pageIds() {
    std::ifstream file(std::string(VANTREL_WEB_DIR) + "/index.html");
    std::stringstream html;
    html << file.rdbuf();
    const std::string text = html.str();
    std::set<std::string, std::less<>> ids;
    const std::regex idPattern("\\sid=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), idPattern); it != std::sregex_iterator(); ++it)
        ids.insert((*it)[1]);
    return ids;
}

}  // namespace

// Each of the six graph fields must come back from its own id. "display" is an id on the page (the
// next test asserts it) but names no graph field, so the lookup must return an empty result for
// it.
TEST(PageNames, GraphFieldIdsRoundTrip) {
    for (GraphField f : {GraphField::XMin, GraphField::XMax, GraphField::YMin, GraphField::YMax,
                         GraphField::EqRight, GraphField::EqLeft})
        EXPECT_EQ(graphFieldFromId(graphFieldId(f)), f);
    EXPECT_FALSE(graphFieldFromId("display"));
}

// A renamed element would leave a field the model can no longer name, or a mark on nothing.
TEST(PageNames, EveryIdIsAnElementOfThePage) {
    const auto ids = pageIds();
    ASSERT_TRUE(ids.contains("display")) << "index.html was not read";
    for (GraphField f : {GraphField::XMin, GraphField::XMax, GraphField::YMin, GraphField::YMax,
                         GraphField::EqRight, GraphField::EqLeft})
        EXPECT_TRUE(ids.contains(graphFieldId(f))) << graphFieldId(f);
    // Nine views, one for each pairing of base 8, 10 or 16 with each character mode, all with the
    // binary button lit. Together they reach each base button, each character button and the
    // binary button that progActiveControlIds can name.
    for (int base : {8, 10, 16})
        for (CharMode charMode : {CharMode::None, CharMode::Ascii, CharMode::Unicode}) {
            ProgView view;
            view.activeBase = base;
            view.activeCharButton = charMode;
            view.binaryButtonActive = true;
            for (std::string_view id : progActiveControlIds(view)) EXPECT_TRUE(ids.contains(id)) << id;
        }
}

// The snapshot names each stroke by its kind; the page strokes it in the theme's colour of that name.
TEST(PageNames, EveryStrokeKindHasAColourInTheTheme) {
    std::ifstream file(std::string(VANTREL_WEB_DIR) + "/style.css");
    std::stringstream css;
    css << file.rdbuf();
    const std::string theme = css.str();
    EXPECT_NE(theme.find("--graph-paper:"), std::string::npos);
    // The property is matched with its trailing colon, so a longer name such as one with a further
    // suffix does not count as the stroke kind's colour.
    for (StrokeKind kind : {StrokeKind::Guide, StrokeKind::Curve, StrokeKind::Trace}) {
        const std::string property = "--graph-" + std::string(strokeKindName(kind)) + ":";
        EXPECT_NE(theme.find(property), std::string::npos) << property;
    }
}

// The names are lower case, as "from" shows, and the lookup is case-sensitive: "Category" with a
// capital is refused.
TEST(PageNames, SelectBoxNamesRoundTrip) {
    for (SelectBox box : {SelectBox::Category, SelectBox::From, SelectBox::To})
        EXPECT_EQ(selectBoxFromName(selectBoxName(box)), box);
    EXPECT_EQ(selectBoxName(SelectBox::From), "from");
    EXPECT_FALSE(selectBoxFromName("Category"));
}

TEST(PageNames, ProgControlsCarryingTheActiveMark) {
    ProgView view;
    // A default view marks only the decimal base button.
    EXPECT_EQ(progActiveControlIds(view), std::vector<std::string_view>{"btnBase10"});
    view.activeBase = 16;
    view.activeCharButton = CharMode::Unicode;
    view.binaryButtonActive = true;
    // With every mark on, the order is the character button, then the binary button, then the base
    // button.
    EXPECT_EQ(progActiveControlIds(view),
              (std::vector<std::string_view>{"btnCharUnicode", "btnToggleBin", "btnBase16"}));
    // The window's class joins the shared "calculator" class with one class for the mode.
    EXPECT_EQ(calcWindowClass(Mode::Programmer), "calculator mode-programmer");
}
