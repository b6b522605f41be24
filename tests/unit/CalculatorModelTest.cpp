// Whole-interface stories: events in, the members of the snapshot that matter out.
#include "ui/CalculatorModel.h"

#include <gtest/gtest.h>

#include "ui/Snapshot.h"

using namespace vantrel;

namespace {

// The base address given to the model. The currency test shows the rates request built from it as
// this base plus "/latest?from=USD".
constexpr const char* kRates = "https://rates.test";

// Each test gets a new model that has already been started, with helpers that send clicks and key
// presses in the same form the page does.
class Interface : public ::testing::Test {
  protected:
    // The effects of start are kept because they carry the first window size request that
    // StartsInBasicModeSizedForIt checks.
    Interface() { startEffects = model.start(); }

    // Every click goes through readAction, as the page's clicks do. inHistory marks a click inside
    // the History panel, which is what keeps menus open.
    Effects click(const std::string& action, std::optional<std::string> value = std::nullopt,
                  bool inHistory = false) {
        return model.handle(ActionClick{readAction(action, value), inHistory});
    }
    // focus names the graph field that has focus, if any, which decides whether the field or the
    // model handles the key.
    Effects press(const std::string& key, std::optional<GraphField> focus = std::nullopt) {
        return model.handle(KeyPress{key, focus});
    }
    // Clicks "append" once for each value, in order.
    void keys(std::initializer_list<const char*> values) {
        for (const char* v : values) click("append", v);
    }
    void setMode(const char* mode) { click("setMode", mode); }
    nlohmann::ordered_json snap(const Effects& effects = {}) const { return snapshotJson(model, effects); }
    const std::string& input() const { return model.state().input; }

    CalculatorModel model{kRates};
    Effects startEffects;
};

// Wraps SetLogicalSize as a WindowRequest so that it can be compared directly with effects.window.
WindowRequest resize(int width, int height) {
    return SetLogicalSize{width, height};
}

}  // namespace

// Basic mode is 300 by 520, both in the snapshot and as the single window request from start. The
// programmer panel starts in base 10 with its hex keys disabled.
TEST_F(Interface, StartsInBasicModeSizedForIt) {
    const auto s = snap(startEffects);
    EXPECT_EQ(s["mode"], "basic");
    EXPECT_EQ(s["calcWindowClass"], "calculator mode-basic");
    EXPECT_EQ(s["display"], "0");
    EXPECT_EQ(s["menuOpen"], false);
    EXPECT_EQ(s["historyOpen"], false);
    EXPECT_EQ(s["windowSize"], nlohmann::ordered_json::array({300, 520}));
    EXPECT_EQ(s["effects"]["window"], nlohmann::ordered_json::parse(R"([["setLogicalSize",300,520]])"));
    EXPECT_EQ(s["prog"]["active"], nlohmann::ordered_json::array({"btnBase10"}));
    EXPECT_EQ(s["prog"]["hexDisabled"], true);
    EXPECT_EQ(s["convert"]["inText"], "0 CM");
    EXPECT_EQ(s["convert"]["outText"], "0 FT");
    EXPECT_EQ(s["graph"]["lastFocused"], "graphEqRight");
    EXPECT_TRUE(s["history"].empty());
}

// The display shows the multiplication sign U+00D7 for "*". The history keeps "*" in raw and uses
// the sign only in shown.
TEST_F(Interface, TypicalCalculationLogsItsEntry) {
    keys({"7", "*", "6"});
    EXPECT_EQ(model.display(), "7\u00D76");
    click("calculate");
    const auto s = snap();
    EXPECT_EQ(s["display"], "42");
    ASSERT_EQ(s["history"].size(), 1u);
    EXPECT_EQ(s["history"][0]["raw"], "7*6 = 42");
    EXPECT_EQ(s["history"][0]["shown"], "7\u00D76 = 42");
    EXPECT_EQ(s["history"][0]["selected"], false);

    // The keyboard path reaches the same engine.
    for (const char* key : {"Escape", "9", "/", "3"}) press(key);
    // Enter is reported as withheld. The newest entry sits at index 0 of entries(), so the new 9/3
    // entry is at the front.
    EXPECT_TRUE(press("Enter").withheld);
    EXPECT_EQ(model.display(), "3");
    EXPECT_EQ(model.history().entries()[0].raw, "9/3 = 3");
}

// The menu stays open for an ordinary key, an empty click inside History and a history click. It
// closes for an empty click outside, a second toggle, a mode switch and toggleHistory.
TEST_F(Interface, MainMenuClosesOnlyWhereItShould) {
    click("toggleMenu");
    EXPECT_TRUE(model.menuOpen());
    click("append", "5");  // an ordinary key leaves it open
    EXPECT_TRUE(model.menuOpen());
    model.handle(EmptyClick{true});  // inside the History panel: nothing
    model.handle(HistoryClick{0});
    EXPECT_TRUE(model.menuOpen());
    model.handle(EmptyClick{false});  // empty space, or an inert key such as "mc"
    EXPECT_FALSE(model.menuOpen());

    click("toggleMenu");
    click("toggleMenu");
    EXPECT_FALSE(model.menuOpen());
    click("toggleMenu");
    setMode("scientific");
    EXPECT_FALSE(model.menuOpen());
    click("toggleMenu");
    click("toggleHistory");
    EXPECT_FALSE(model.menuOpen());
}

// Opening History adds 260 to the width (660 to 920), and closing it in graphing takes 260 away
// (640 to 380). closeApp and toggleMinimize each give one request, and an ordinary key gives none.
TEST_F(Interface, WindowSizeFollowsModeAndHistoryPanel) {
    EXPECT_EQ(click("setMode", "scientific").window, std::vector{resize(660, 560)});
    EXPECT_EQ(click("toggleHistory").window, std::vector{resize(920, 560)});
    EXPECT_TRUE(model.historyOpen());
    EXPECT_EQ(click("setMode", "graphing").window, std::vector{resize(640, 760)});
    EXPECT_EQ(click("toggleHistory", std::nullopt, true).window, std::vector{resize(380, 760)});
    EXPECT_EQ(click("closeApp").window, std::vector<WindowRequest>{CloseWindow{}});
    EXPECT_EQ(click("toggleMinimize").window, std::vector<WindowRequest>{MinimizeWindow{}});
    EXPECT_TRUE(click("append", "1").window.empty());
}

// Scientific keeps the typed input, while convert resets it to "0". In convert mode keys redraw
// the converter, not the main display.
TEST_F(Interface, ModeSwitchesPrepareTheirMode) {
    keys({"1", "2"});
    setMode("scientific");
    EXPECT_EQ(input(), "12");
    setMode("convert");
    EXPECT_EQ(input(), "0");
    keys({"5"});
    EXPECT_EQ(model.convert().view().inText, "5 CM");  // redrawn at once
    EXPECT_EQ(model.display(), "12");                  // the main display is not written in convert mode
    // Choosing convert again while already in it resets the converter to 0 CM.
    setMode("convert");
    EXPECT_EQ(model.convert().view().inText, "0 CM");

    setMode("programmer");
    click("setBase", "16");
    click("appendHex", "F");
    click("appendHex", "F");
    // FF read in base 16 is 15×16+15 = 255, and the base returns to 10.
    setMode("programmer");  // again: the entry is read in base 16 and written in base 10
    EXPECT_EQ(input(), "255");
    EXPECT_EQ(model.state().base, 10);
    EXPECT_EQ(snap()["prog"]["active"], nlohmann::ordered_json::array({"btnToggleBin", "btnBase10"}));

    // Entering graphing plots once more and leaves the input alone.
    const int plots = model.graph().view().plotCount;
    setMode("graphing");
    EXPECT_EQ(model.graph().view().plotCount, plots + 1);
    EXPECT_EQ(input(), "255");
}

// appendHex "A" outside base 16 changes nothing, not even the open menu. In base 8 the digits 8
// and 9 are ignored whether clicked or typed. Switching to 16 rewrites the octal 700 (7×64 = 448)
// as 1C0, and then b and FF give 1C0BFF.
TEST_F(Interface, ProgrammerKeysAndTheLetterGate) {
    setMode("programmer");
    click("toggleMenu");
    const auto before = snap();
    click("appendHex", "A");  // disabled outside base 16: nothing at all
    EXPECT_EQ(snap(), before);

    click("appendHex", "7");
    press("e");  // letters go nowhere outside base 16
    EXPECT_EQ(input(), "7");
    click("setBase", "8");
    click("appendHex", "8");
    click("appendHex", "9");
    press("8");
    click("appendHex", "00");
    EXPECT_EQ(input(), "700");

    click("setBase", "16");
    press("b");
    click("appendHex", "FF");
    EXPECT_EQ(input(), "1C0BFF");
    press(".");
    EXPECT_EQ(input(), "1C0BFF.");
    EXPECT_EQ(snap()["prog"]["hexDisabled"], false);
}

// Inside a field, "/" and Backspace are not withheld, so the field edits itself and xMin still
// reads "-10". Enter is withheld and logs the plot with its ranges, and Escape clears the equation
// and plots again.
TEST_F(Interface, GraphingFieldsAndKeys) {
    setMode("graphing");
    model.handle(FieldFocus{GraphField::XMin});
    const auto withheldSlash = press("/", GraphField::XMin);
    EXPECT_FALSE(withheldSlash.withheld);  // the field types it itself
    EXPECT_FALSE(press("Backspace", GraphField::XMin).withheld);
    EXPECT_EQ(model.graph().view().xMin, "-10");

    const auto entries = model.history().size();
    EXPECT_TRUE(press("Enter", GraphField::XMin).withheld);
    EXPECT_EQ(model.history().size(), entries + 1);
    EXPECT_EQ(model.history().entries()[0].raw, "P: y = sin(x)*x\nX: -10 to 10\nY: -10 to 10");

    const int plots = model.graph().view().plotCount;
    press("Escape", GraphField::YMax);
    EXPECT_EQ(model.graph().view().eqRight, "");
    EXPECT_EQ(model.graph().view().plotCount, plots + 1);

    // Keypad keys go to the last focused field once the focus has moved to the key.
    model.handle(FieldFocus{GraphField::EqRight});
    click("append", "x");
    click("append", "^");
    click("append", "2");
    EXPECT_EQ(model.graph().view().eqRight, "x^2");
    // FieldEdit replaces the field's whole text.
    model.handle(FieldEdit{GraphField::EqRight, "tan(x)"});
    EXPECT_EQ(model.graph().view().eqRight, "tan(x)");
}

// Newest first, the history reads 3+3, 2+2, 1+1. Index 1 selects 2+2 and the first delete removes
// it, leaving 3+3 and 1+1. The second delete removes the newest, which leaves 1+1 alone.
TEST_F(Interface, ClearRemovesSelectedThenNewest) {
    for (const char* e : {"1+1", "2+2", "3+3"}) {
        model.handle(KeyPress{"Escape", std::nullopt});
        for (char c : std::string(e)) press(std::string(1, c));
        press("Enter");
    }
    model.handle(HistoryClick{1});  // "2+2 = 4"
    click("deleteSelectedHistory", std::nullopt, true);
    ASSERT_EQ(model.history().size(), 2u);
    EXPECT_EQ(model.history().entries()[1].raw, "1+1 = 2");
    click("deleteSelectedHistory", std::nullopt, true);
    ASSERT_EQ(model.history().size(), 1u);
    EXPECT_EQ(model.history().entries()[0].raw, "1+1 = 2");
}

TEST_F(Interface, RestorePutsEntriesBack) {
    // Selects an entry, then clicks restore inside the History panel, where the click does not
    // close the panel.
    const auto restore = [this](std::size_t index) {
        model.handle(HistoryClick{index});
        return click("restoreHistory", std::nullopt, true);
    };

    // A converter entry names a unit: it switches to convert mode and brings back the number only.
    setMode("convert");
    keys({"1", "2"});
    click("calculate");
    setMode("basic");
    click("append", "9");
    // Entry 0 is the converter entry. Restoring it switches from basic back to convert and brings
    // back 12 without its unit.
    restore(0);
    EXPECT_EQ(model.state().mode, Mode::Convert);
    EXPECT_EQ(input(), "12");

    // An arithmetic entry restored in programmer mode stays there.
    setMode("basic");
    click("clearAll");
    keys({"8", "+", "1"});
    click("calculate");
    setMode("programmer");
    // An arithmetic entry does not change the mode, so programmer stays and the input becomes
    // "8+1".
    restore(0);
    EXPECT_EQ(model.state().mode, Mode::Programmer);
    EXPECT_EQ(input(), "8+1");

    // A graph entry fills the panel and plots; the entry text stays.
    setMode("graphing");
    model.handle(FieldEdit{GraphField::EqRight, "x*2"});
    model.handle(FieldEdit{GraphField::XMax, "4"});
    click("plotGraph");
    model.handle(FieldEdit{GraphField::EqRight, "x"});
    model.handle(FieldEdit{GraphField::XMax, "9"});
    setMode("basic");
    const int plots = model.graph().view().plotCount;
    // The graph entry brings back the plotted x*2 and 4, not the later edits. It switches to
    // graphing at 380 by 760 because History is closed, plots once, and keeps both the input and
    // the selection.
    const auto effects = restore(0);
    EXPECT_EQ(model.state().mode, Mode::Graphing);
    EXPECT_EQ(snap()["calcWindowClass"], "calculator mode-graphing");
    EXPECT_EQ(effects.window, std::vector{resize(380, 760)});
    EXPECT_EQ(model.graph().view().eqRight, "x*2");
    EXPECT_EQ(model.graph().view().xMax, "4");
    EXPECT_EQ(model.graph().view().plotCount, plots + 1);
    EXPECT_EQ(input(), "8+1");
    EXPECT_TRUE(model.history().getSelected());  // the selection stays

    // Nothing selected: nothing changes.
    CalculatorModel fresh{kRates};
    fresh.start();
    const auto before = snapshotJson(fresh, {});
    fresh.handle(ActionClick{readAction("restoreHistory", std::nullopt), true});
    EXPECT_EQ(snapshotJson(fresh, {}), before);
}

// Picking the currency category asks for rates from the model's base address and shows
// "Updating..." on the trigger until an outcome arrives.
TEST_F(Interface, CurrencyRefreshRoundTrip) {
    setMode("convert");
    model.handle(SelectClick{SelectBox::Category, std::nullopt});
    EXPECT_EQ(model.convert().view().openMenu, SelectBox::Category);
    const auto effects = model.handle(SelectClick{SelectBox::Category, std::string("currency")});
    EXPECT_EQ(effects.ratesRequest, std::string(kRates) + "/latest?from=USD");
    EXPECT_EQ(model.convert().view().categoryTrigger, "Currency (Updating...)");

    // After a successful answer the From menu lists the two rate codes along with the base USD,
    // and the trigger drops its "Updating...".
    model.handle(RatesOutcome{R"({"amount":1.0,"base":"USD","rates":{"EUR":0.5,"GBP":0.25}})", {}});
    EXPECT_EQ(model.convert().view().categoryTrigger, "Currency");
    EXPECT_EQ(model.convert().view().fromMenu, (std::vector<std::string>{"EUR", "GBP", "USD"}));

    model.handle(SelectClick{SelectBox::Category, std::string("currency")});
    // A failure gives one console line with a fixed prefix and restores the plain trigger.
    const auto failed = model.handle(RatesOutcome{std::nullopt, "no route to host"});
    ASSERT_EQ(failed.console.size(), 1u);
    EXPECT_EQ(failed.console[0].rfind("Failed to fetch currency rates:", 0), 0u);
    EXPECT_EQ(model.convert().view().categoryTrigger, "Currency");

    // A click on an action elsewhere closes the select menus; one inside the History panel does not.
    model.handle(SelectClick{SelectBox::From, std::nullopt});
    // An action clicked inside History keeps the select menu open, and the same click outside
    // closes it.
    click("append", "1", true);
    EXPECT_TRUE(model.convert().view().openMenu);
    click("append", "1");
    EXPECT_FALSE(model.convert().view().openMenu);
}
