// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/ConvertEngine.h"

#include <gtest/gtest.h>

#include "tests/TestNames.h"
#include "ui/ConvertWords.h"

#include <string>
#include <vector>

namespace {

using vantrel::ConvertEngine;
using vantrel::SelectBox;
using vantrel::kInLabel;
using vantrel::kOutLabel;
using vantrel::selectBoxSpokenName;
using vantrel::unitTrigger;
using Codes = std::vector<std::string>;

// Each test gets its own engine over its own state, history and diagnostic log, with the clock
// starting at zero. The clock moves only through anHourLater or setTime, so the age of the rates
// depends on the test alone.
class ConvertTest : public testing::Test {
  protected:
    // init runs before every test body; StartsOnLengthCentimetresToFeet shows the state it leaves.
    void SetUp() override { engine.init(); }

    // Chooses a category (a currency refresh fails, so the fallback table stays) and the two units.
    void use(const std::string& category, const std::string& from, const std::string& to) {
        // Choosing currency sends a rates request. Failing it at once leaves the fallback table
        // serving, so the currency rows below convert with fixed rates.
        engine.chooseCategory(category);
        if (category == "currency") engine.currencyRatesFailed("offline");
        engine.pickFrom(from);
        engine.pickTo(to);
        // The asserts matter because a pick whose code is not in the category's menu is ignored
        // (see SelectBoxesOpenOneMenuAtATime). Without them, a mistyped code would silently
        // convert between other units.
        engine.closeMenus();
        ASSERT_EQ(engine.view().from, from);
        ASSERT_EQ(engine.view().to, to);
    }

    // An hour on: the rates in force are no longer fresh enough to keep without asking.
    void anHourLater() { engine.setTime(now += 3'600); }

    // Returns the out row as drawn after recalculating, so each case compares the text the display
    // shows.
    std::string convert(const std::string& entry) {
        state.input = entry;
        engine.calculate();
        return outText(engine.view());
    }

    vantrel::State state;
    vantrel::HistoryList history;
    vantrel::DiagnosticLog diagnostics;
    std::int64_t now = 0;
    // The last argument is the base of the rates service; the request for USD rates is this base
    // followed by "latest?from=USD".
    ConvertEngine engine{state, history, diagnostics, "https://rates.example/"};
};

TEST_F(ConvertTest, StartsOnLengthCentimetresToFeet) {
    const auto& v = engine.view();
    EXPECT_EQ(v.category, "length");
    EXPECT_EQ(categoryTrigger(v), "Length");
    EXPECT_EQ(unitTrigger(v.from), "CM");
    EXPECT_EQ(unitTrigger(v.to), "FT");
    // The from and to menus hold the same sorted list of the category's codes.
    EXPECT_EQ(v.fromMenu, (Codes{"CM", "FT", "IN", "KM", "M", "MI"}));
    EXPECT_EQ(v.toMenu, v.fromMenu);
    EXPECT_EQ(inText(v), "0 CM");
    EXPECT_EQ(outText(v), "0 FT");
    EXPECT_EQ(kInLabel, "IN");
    EXPECT_EQ(kOutLabel, "OUT");
    EXPECT_FALSE(v.openMenu);
}

TEST_F(ConvertTest, UnitBoxesAreNamedByTheirUnitsInFull) {
    EXPECT_EQ(selectBoxSpokenName(engine.view(), SelectBox::Category), "Category");
    EXPECT_EQ(selectBoxSpokenName(engine.view(), SelectBox::From), "From unit, Centimetres");
    EXPECT_EQ(selectBoxSpokenName(engine.view(), SelectBox::To), "To unit, Feet");
    use("power", "HP", "KW");
    EXPECT_EQ(selectBoxSpokenName(engine.view(), SelectBox::From), "From unit, Horsepower");
    EXPECT_EQ(selectBoxSpokenName(engine.view(), SelectBox::To), "To unit, Kilowatts");
    // Before any category is listed a unit box has no unit to name.
    vantrel::ConvertView empty = engine.view();
    empty.from.clear();
    EXPECT_EQ(selectBoxSpokenName(empty, SelectBox::From), "From unit");
}

// One table row: the typed entry, the category and units to pick, and the expected out row.
struct ConversionCase {
    const char* entry;
    const char* category;
    const char* from;
    const char* to;
    const char* out;
};

class Conversion : public ConvertTest, public testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversion, OutRow) {
    const ConversionCase& c = GetParam();
    use(c.category, c.from, c.to);
    EXPECT_EQ(convert(c.entry), c.out) << c.entry << " " << c.from << " -> " << c.to;
}

// An entry is cut back to what can be computed. "12+" loses its trailing operator and "5+(" its
// open group, and both still convert. "50%" reads as 50/100, the × sign multiplies, and text that
// is no expression gives 0. Ordinary results show up to four decimals: 5 m is 16.404199… ft, shown
// as 16.4042. Very large results show every digit (1 J in eV), and tiny ones take an exponent (1
// eV in J).
INSTANTIATE_TEST_SUITE_P(Examples, Conversion,
                         testing::Values(ConversionCase{"0", "length", "CM", "FT", "0 FT"},
                                         ConversionCase{"5", "length", "M", "FT", "16.4042 FT"},
                                         ConversionCase{"1", "length", "FT", "IN", "12 IN"},
                                         ConversionCase{"1", "length", "MI", "KM", "1.6093 KM"},
                                         ConversionCase{"100", "temperature", "C", "F", "212 F"},
                                         ConversionCase{"0", "temperature", "K", "C", "-273.15 C"},
                                         ConversionCase{"212", "temperature", "F", "K", "373.15 K"},
                                         ConversionCase{"0", "temperature", "K", "F", "-459.67 F"},
                                         ConversionCase{"1", "energy", "EV", "J", "1.6022e-19 J"},
                                         ConversionCase{"1", "energy", "J", "EV", "6241495961752113000 EV"},
                                         ConversionCase{"1", "pressure", "ATM", "BAR", "1.0132 BAR"},
                                         ConversionCase{"90", "angle", "DEG", "RAD", "1.5708 RAD"},
                                         ConversionCase{"1", "data", "TB", "B", "1099511627776 B"},
                                         ConversionCase{"1", "speed", "KM/H", "M/S", "0.2778 M/S"},
                                         ConversionCase{"1", "time", "YR", "DAY", "365 DAY"},
                                         ConversionCase{"50%", "length", "M", "M", "0.5 M"},
                                         ConversionCase{"12+", "length", "M", "CM", "1200 CM"},
                                         ConversionCase{"2\u00D73", "length", "M", "M", "6 M"},
                                         ConversionCase{"5+(", "length", "M", "FT", "16.4042 FT"},
                                         ConversionCase{"abc", "length", "M", "FT", "0 FT"}),
                         NAME_CASES_BY(c.entry, c.from, "to", c.to));

// As the currency rows read, currency results keep fewer decimals than units do: 9.9999 shows as
// 10, and both 0.0000001 and -0.0001 show as plain 0 with no minus sign. Length values below
// 0.0001 in size switch to an exponent with four decimals, so 0.00005 shows as 5.0000e-5. 1e21
// keeps exponent form. Division by zero shows Infinity with its sign. 0/0 and the text "Error"
// both draw "0.00".
INSTANTIATE_TEST_SUITE_P(Precision, Conversion,
                         testing::Values(ConversionCase{"100", "currency", "USD", "EUR", "92.42 EUR"},
                                         ConversionCase{"1", "currency", "JPY", "USD", "0.006 USD"},
                                         ConversionCase{"-5", "currency", "USD", "EUR", "-4.621 EUR"},
                                         ConversionCase{"9.9999", "currency", "USD", "USD", "10 USD"},
                                         ConversionCase{"0.0000001", "currency", "USD", "USD", "0 USD"},
                                         ConversionCase{"-0.0001", "currency", "USD", "USD", "0 USD"},
                                         ConversionCase{"0.0001", "length", "M", "M", "0.0001 M"},
                                         ConversionCase{"0.00005", "length", "M", "M", "5.0000e-5 M"},
                                         ConversionCase{"-0.00001234", "length", "M", "M", "-1.2340e-5 M"},
                                         ConversionCase{"1e21", "length", "M", "M", "1e+21 M"},
                                         ConversionCase{"1/0", "length", "CM", "FT", "Infinity FT"},
                                         ConversionCase{"-1/0", "length", "CM", "FT", "-Infinity FT"},
                                         ConversionCase{"0/0", "length", "CM", "FT", "0.00 FT"},
                                         ConversionCase{"Error", "length", "CM", "FT", "0.00 FT"}),
                         NAME_CASES_BY(c.entry, c.from, "to", c.to));

// The in row rewrites the entry the way the display does: Math.PI becomes π, * becomes ×, /
// becomes ÷ and Math.E becomes e. An unfinished entry such as "5+(" shows as typed, although its
// conversion drops the unfinished part.
TEST_F(ConvertTest, InRowShowsTheEntryAsTheDisplayWritesIt) {
    use("length", "M", "FT");
    state.input = "Math.PI*2/Math.E";
    engine.calculate();
    EXPECT_EQ(inText(engine.view()), "\u03C0\u00D72\u00F7e M");
    convert("5+(");
    EXPECT_EQ(inText(engine.view()), "5+( M");
}

struct MenuCase {
    const char* category;
    // Each menu is sorted by UTF-16 code units. So "MI²" comes before "M²", since I (0x49) is
    // below ² (0xB2), and "ML" comes before "M³".
    Codes menu;  // the whole menu, or just its first two codes
};

TEST_F(ConvertTest, ChoosingACategoryListsItsCodesSortedAndPicksTheFirstTwo) {
    const MenuCase cases[] = {
        {"angle", {"DEG", "GRAD", "RAD"}},
        {"area", {"AC", "FT\u00B2", "HA", "KM\u00B2", "MI\u00B2", "M\u00B2"}},
        {"data", {"B", "GB", "KB", "MB", "TB"}},
        {"energy", {"CAL", "EV", "J", "WH"}},
        {"force", {"KGF", "LBF", "N"}},
        {"length", {"CM", "FT", "IN", "KM", "M", "MI"}},
        {"power", {"HP", "KW", "W"}},
        {"pressure", {"ATM", "BAR", "PA", "PSI"}},
        {"speed", {"KM/H", "KNOT", "M/S", "MPH"}},
        {"temperature", {"C", "F", "K"}},
        {"time", {"DAY", "HR", "MIN", "S", "WK", "YR"}},
        {"volume", {"CUP", "GAL", "L", "ML", "M\u00B3", "PT", "QT"}},
        {"weight", {"G", "KG", "LB", "OZ"}},
    };
    // Choosing a category lists its codes and picks the first two as from and to, so each row's
    // first two codes must be in sorted order.
    for (const auto& c : cases) {
        engine.chooseCategory(c.category);
        const auto& v = engine.view();
        EXPECT_EQ(v.fromMenu, c.menu) << c.category;
        EXPECT_EQ(v.from, c.menu[0]);
        EXPECT_EQ(v.to, c.menu[1]);
        EXPECT_EQ(unitTrigger(v.from), c.menu[0]);
        EXPECT_EQ(unitTrigger(v.to), c.menu[1]);
    }
    engine.chooseCategory("temperature");
    EXPECT_EQ(categoryTrigger(engine.view()), "Temperature");
    // A category name the engine does not have leaves the current category, its menus and its
    // units unchanged.
    engine.chooseCategory("no such category");
    EXPECT_EQ(engine.view().category, "temperature");
}

TEST_F(ConvertTest, ChoosingTheCurrentCategoryAgainResetsTheUnits) {
    use("length", "KM", "MI");
    engine.chooseCategory("length");
    EXPECT_EQ(engine.view().from, "CM");
    EXPECT_EQ(engine.view().to, "FT");
}

// swap recalculates from state.input with no separate calculate call: 5 ft is 1.524 m.
TEST_F(ConvertTest, SwapExchangesUnitsAndRecomputes) {
    use("length", "M", "FT");
    state.input = "5";
    engine.swap();
    const auto& v = engine.view();
    EXPECT_EQ(v.from, "FT");
    EXPECT_EQ(v.to, "M");
    EXPECT_EQ(unitTrigger(v.from), "FT");
    EXPECT_EQ(unitTrigger(v.to), "M");
    EXPECT_EQ(inText(v), "5 FT");
    EXPECT_EQ(outText(v), "1.524 M");
}

struct CommitCase {
    const char* entry;
    const char* from;
    const char* to;
    const char* logged;
    const char* entryAfter;
    const char* outAfter;
};

// The logged left side is the computed amount for "5*2", "12+", "50%" and "5+(", but the typed
// text for "007" and "-2". After each commit the entry holds the computed amount, so "007" becomes
// 7 and "0/0" becomes NaN. The out row still draws "0.00" for NaN.
TEST_F(ConvertTest, CommitLogsTheConversionAndKeepsTheValue) {
    const CommitCase cases[] = {
        {"5", "M", "FT", "5 M = 16.4042 FT", "5", "16.4042 FT"},
        {"5*2", "M", "FT", "10 M = 32.8084 FT", "10", "32.8084 FT"},
        {"12+", "M", "CM", "12 M = 1200 CM", "12", "1200 CM"},
        {"50%", "M", "M", "0.5 M = 0.5 M", "0.5", "0.5 M"},
        {"-2", "KM", "M", "-2 KM = -2000 M", "-2", "-2000 M"},
        {"0/0", "M", "FT", "NaN M = 0.00 FT", "NaN", "0.00 FT"},
        {"007", "M", "M", "007 M = 7 M", "7", "7 M"},
        {"5+(", "M", "FT", "5 M = 16.4042 FT", "5", "16.4042 FT"},  // "+" in it: the value is shown
    };
    for (const auto& c : cases) {
        use("length", c.from, c.to);
        convert(c.entry);
        engine.commit();
        // front() holds the newest entry, since it always matches the case just committed.
        EXPECT_EQ(history.entries().front().raw, c.logged);
        EXPECT_EQ(state.input, c.entryAfter);
        EXPECT_EQ(outText(engine.view()), c.outAfter);
    }
    // Every commit adds exactly one entry, with none merged or dropped, even when two logged lines
    // are the same.
    EXPECT_EQ(history.size(), std::size(cases));
}

// commit reads the out row as last drawn. Writing state.input directly skips calculate, so the log
// pairs 3 M with the earlier 0 FT. The row is then redrawn from the new entry: 3 m is 9.8425 ft.
TEST_F(ConvertTest, CommitLogsTheOutRowAsLastShown) {
    use("length", "M", "FT");
    state.input = "3";  // changed without a redraw: the row still reads the old result
    engine.commit();
    EXPECT_EQ(history.entries().front().raw, "3 M = 0 FT");
    EXPECT_EQ(outText(engine.view()), "9.8425 FT");
}

// v is a reference to the engine's view, so reading it after each call sees the update. openMenu
// and raisedBox test as false when no box is open or raised.
TEST_F(ConvertTest, SelectBoxesOpenOneMenuAtATime) {
    const auto& v = engine.view();
    engine.clickTrigger(SelectBox::From);
    EXPECT_EQ(v.openMenu, SelectBox::From);
    EXPECT_EQ(v.raisedBox, SelectBox::From);
    engine.clickTrigger(SelectBox::To);  // another box: the first closes
    EXPECT_EQ(v.openMenu, SelectBox::To);
    engine.clickTrigger(SelectBox::To);  // the same box again: closes
    EXPECT_FALSE(v.openMenu);
    EXPECT_FALSE(v.raisedBox);

    engine.clickTrigger(SelectBox::To);
    engine.pickTo("KM");  // picking closes the menu
    EXPECT_EQ(v.to, "KM");
    EXPECT_FALSE(v.openMenu);

    engine.clickTrigger(SelectBox::Category);
    engine.pickCategory("weight");
    EXPECT_EQ(unitTrigger(v.from), "G");
    EXPECT_FALSE(v.openMenu);
    EXPECT_FALSE(v.raisedBox);

    engine.clickTrigger(SelectBox::From);
    // A pick outside the open menu is ignored entirely, including the closing that a valid pick
    // would do.
    engine.pickFrom("CM");  // not in the weight menu: nothing happens, the menu stays open
    EXPECT_EQ(v.from, "G");
    EXPECT_EQ(v.openMenu, SelectBox::From);
    engine.closeMenus();
    EXPECT_FALSE(v.openMenu);
    EXPECT_FALSE(v.raisedBox);
}

// Rates are given per USD, and USD itself is not listed among them. The menu still gains USD, as
// the next test shows.
const char* const kRatesBody =
    R"({"amount":1.0,"base":"USD","rates":{"EUR":0.92788,"GBP":0.8,"AUD":1.5123}})";

TEST_F(ConvertTest, CurrencyWaitsForTheRefreshThenListsTheNewCodes) {
    use("length", "M", "FT");
    state.input = "5";
    engine.chooseCategory("currency");
    const auto& v = engine.view();
    // takeRatesRequests hands over the waiting request addresses and clears them, so each request
    // is sent once.
    EXPECT_EQ(engine.takeRatesRequests(), (Codes{"https://rates.example/latest?from=USD"}));
    EXPECT_TRUE(engine.takeRatesRequests().empty());
    // While the request is out, the old category's menus and units stay. A calculation meanwhile
    // looks M and FT up in the currency table, finds neither, and draws 0.00.
    EXPECT_EQ(categoryTrigger(v), "Currency (Updating...)");
    EXPECT_EQ(v.fromMenu.front(), "CM");  // the old menus stay until the refresh ends
    EXPECT_EQ(v.from, "M");
    engine.calculate();  // a key meanwhile: the old codes are not in the currency table
    EXPECT_EQ(outText(v), "0.00 FT");

    engine.currencyRatesReceived(kRatesBody);
    EXPECT_EQ(categoryTrigger(v), "Currency");
    // The answer's codes plus USD are sorted into the menus, and the first two are picked. 100 USD
    // at a GBP rate of 0.8 gives 80 GBP.
    EXPECT_EQ(v.fromMenu, (Codes{"AUD", "EUR", "GBP", "USD"}));
    EXPECT_EQ(v.from, "AUD");
    EXPECT_EQ(v.to, "EUR");
    engine.pickFrom("USD");
    engine.pickTo("GBP");
    EXPECT_EQ(convert("100"), "80 GBP");
    EXPECT_TRUE(diagnostics.lines().empty());
}

// A failed or unreadable refresh leaves the last table, and the category no longer shows as
// updating. A failure reason is logged on one line, with its line break replaced by a space. JSON
// without rates is kept quiet and adds no diagnostic line.
TEST_F(ConvertTest, FailedRefreshKeepsTheTableAndReportsOneLine) {
    engine.chooseCategory("currency");
    engine.currencyRatesReceived(kRatesBody);
    // Without the hour passing, the fresh table would be kept and no request sent.
    anHourLater();
    engine.chooseCategory("currency");
    engine.currencyRatesFailed("could not resolve host\nrates.example");
    EXPECT_EQ(categoryTrigger(engine.view()), "Currency");
    EXPECT_EQ(engine.view().fromMenu, (Codes{"AUD", "EUR", "GBP", "USD"}));

    engine.chooseCategory("currency");
    engine.currencyRatesReceived("<html>502</html>");
    engine.chooseCategory("currency");
    engine.currencyRatesReceived(R"({"error":"busy"})");  // no rates: kept, not reported
    EXPECT_EQ(engine.view().fromMenu.size(), 4u);
    EXPECT_EQ(diagnostics.lines(),
              (Codes{"Failed to fetch currency rates: could not resolve host rates.example",
                     "Failed to fetch currency rates: the response is not valid JSON"}));
}

// The note tracks the rates in force. It reads built-in before any answer, updating while a
// request is out, and adds "offline" after a failure. A received table gives its date, and the
// date stays through later failures. A date not in YYYY-MM-DD form reads as unknown.
TEST_F(ConvertTest, RatesNoteNamesTheRatesInForce) {
    const auto note = [this] { return ratesNote(engine.view()); };
    EXPECT_EQ(note(), "Built-in rates");
    engine.chooseCategory("currency");
    EXPECT_EQ(note(), "Updating…");
    engine.currencyRatesFailed("offline");
    EXPECT_EQ(note(), "Built-in rates · offline");
    engine.chooseCategory("currency");
    engine.currencyRatesReceived(R"({"date":"2026-12-15","rates":{"EUR":0.9}})");
    EXPECT_EQ(note(), "Rates of 2026-12-15");
    anHourLater();
    engine.chooseCategory("currency");
    engine.currencyRatesReceived(R"({"error":"busy"})");  // the table stays, and so does its date
    engine.chooseCategory("currency");
    engine.currencyRatesReceived("<html>502</html>");
    EXPECT_EQ(note(), "Rates of 2026-12-15 · offline");
    engine.chooseCategory("currency");
    engine.currencyRatesReceived(R"({"date":"15.12.2026","rates":{"EUR":0.9}})");
    EXPECT_EQ(note(), "Rates of an unknown date");
}

TEST_F(ConvertTest, FirstRefreshFailingLeavesTheFallbackTable) {
    engine.chooseCategory("currency");
    engine.currencyRatesFailed("offline");
    // The fallback table has nine codes, so AUD and CAD are picked first.
    EXPECT_EQ(engine.view().fromMenu, (Codes{"AUD", "CAD", "CHF", "CNY", "EUR", "GBP", "INR", "JPY", "USD"}));
    EXPECT_EQ(engine.view().from, "AUD");
    EXPECT_EQ(engine.view().to, "CAD");
}

// With no rates, only USD is listed, so from and to are the same code and 7 converts to 7.
TEST_F(ConvertTest, EmptyRatesLeaveUsdAlone) {
    engine.chooseCategory("currency");
    engine.currencyRatesReceived(R"({"rates":{}})");
    EXPECT_EQ(engine.view().fromMenu, Codes{"USD"});
    EXPECT_EQ(engine.view().from, "USD");
    EXPECT_EQ(engine.view().to, "USD");
    EXPECT_EQ(convert("7"), "7 USD");
}

// A zero rate or a rate that is not a number still puts its code in the menu, but converting to it
// draws 0.00. A usable rate of 0.5 gives 0.5 EUR for 1 USD.
TEST_F(ConvertTest, UnusableRateShowsUnavailable) {
    engine.chooseCategory("currency");
    engine.currencyRatesReceived(R"({"rates":{"XAU":0,"XTX":"n/a","EUR":0.5}})");
    engine.pickFrom("USD");
    for (const char* code : {"XAU", "XTX"}) {
        engine.pickTo(code);
        EXPECT_EQ(convert("1"), std::string("0.00 ") + code);
    }
    engine.pickTo("EUR");
    EXPECT_EQ(convert("1"), "0.5 EUR");
}

// An answer that arrives after the user chose another category fills the currency table. It leaves
// the chosen category, its label and its menus alone.
TEST_F(ConvertTest, RefreshEndingAfterAnotherChoiceOnlyUpdatesTheTable) {
    engine.chooseCategory("currency");
    engine.chooseCategory("weight");
    engine.currencyRatesReceived(kRatesBody);
    EXPECT_EQ(categoryTrigger(engine.view()), "Weight");
    EXPECT_EQ(engine.view().fromMenu.front(), "G");
    EXPECT_EQ(engine.currencyTable().size(), 4u);
}

TEST_F(ConvertTest, ChoicesWhileARequestIsOutJoinItAndLaterOnesAskAgain) {
    // Each return to currency while the request is out joins that request, so 501 choices send a
    // single one. An answer with no request outstanding is dropped.
    for (int i = 0; i < 500; ++i) {
        engine.chooseCategory("currency");
        engine.chooseCategory("weight");
    }
    engine.chooseCategory("currency");
    EXPECT_EQ(engine.takeRatesRequests().size(), 1u);
    EXPECT_EQ(categoryTrigger(engine.view()), "Currency (Updating...)");
    engine.currencyRatesReceived(R"({"rates":{}})");  // finishes the choice that joined
    EXPECT_EQ(categoryTrigger(engine.view()), "Currency");
    EXPECT_EQ(engine.view().fromMenu, Codes{"USD"});
    engine.currencyRatesReceived(kRatesBody);  // nothing was asked for: ignored
    EXPECT_EQ(engine.view().fromMenu, Codes{"USD"});

    anHourLater();
    engine.chooseCategory("currency");  // the next choice after the outcome, an hour on, asks again
    EXPECT_EQ(engine.takeRatesRequests().size(), 1u);
    engine.currencyRatesReceived(kRatesBody);
    EXPECT_EQ(engine.view().fromMenu.size(), 4u);
}

TEST_F(ConvertTest, KeptRatesServeAtOnceAndAreAskedForOnlyWhenAnHourOld) {
    engine.setTime(now = 1'797'408'000);
    // The kept values read as worth in USD: EUR at 2 makes 3 EUR into 6 USD. The fetch time is
    // 3,599 seconds back, one second short of asking again.
    engine.useKeptRates({{{"USD", 1}, {"EUR", 2}}, "2026-12-15", now - 3'599});
    engine.chooseCategory("currency");
    EXPECT_TRUE(engine.takeRatesRequests().empty());
    EXPECT_EQ(categoryTrigger(engine.view()), "Currency");
    EXPECT_EQ(engine.view().fromMenu, (Codes{"EUR", "USD"}));
    EXPECT_EQ(convert("3"), "6 USD");

    engine.setTime(++now);  // an hour old: asked for, while the kept table goes on serving
    engine.chooseCategory("length");
    engine.chooseCategory("currency");
    EXPECT_EQ(engine.takeRatesRequests().size(), 1u);
    EXPECT_EQ(convert("3"), "6 USD");
    // The answer's rates are per USD, so EUR at 0.25 turns 3 EUR into 12 USD. The table to keep
    // holds EUR plus USD, the answer's date, and the current time as fetchedAt.
    engine.currencyRatesReceived(R"({"date":"2026-12-16","rates":{"EUR":0.25}})", 200);
    const auto kept = engine.takeRatesToKeep();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->date, "2026-12-16");
    EXPECT_EQ(kept->fetchedAt, now);
    EXPECT_EQ(kept->table.size(), 2u);
    EXPECT_FALSE(engine.takeRatesToKeep()) << "once";
    EXPECT_EQ(convert("3"), "12 USD");

    // A clock set back cannot tell the rates' age: they are asked for again.
    engine.setTime(now - 60);
    engine.chooseCategory("length");
    engine.chooseCategory("currency");
    EXPECT_EQ(engine.takeRatesRequests().size(), 1u);
}

TEST_F(ConvertTest, FailuresSayTheirReasonOnceAndKeepNothing) {
    engine.setTime(now = 1'797'408'000);
    // The kept rates were fetched two hours back, yet the note below gives their age in days. That
    // age counts from the rates' own date, not from fetchedAt.
    engine.useKeptRates({{{"USD", 1}, {"EUR", 2}}, "2026-12-07", now - 7'200});
    const struct {
        std::optional<std::string> body;
        int status;
        const char* notice;
    } kCases[] = {
        {std::nullopt, 0, "Currency rates not updated: no connection to the rates service"},
        {R"({"error":"busy"})", 503, "Currency rates not updated: the rates service answered with error 503"},
        {"<html>502</html>", 502, "Currency rates not updated: the rates service answered with error 502"},
        {R"({"error":"busy"})", 200, "Currency rates not updated: the rates service's answer could not be used"},
        {std::string(2'000'000, ' '), 200, "Currency rates not updated: the rates service's answer could not be used"},
    };
    engine.chooseCategory("currency");
    for (const auto& [body, status, notice] : kCases) {
        // refreshRates asks again without re-choosing the category, and the note shows updating
        // until the outcome.
        engine.refreshRates();
        ASSERT_EQ(engine.takeRatesRequests().size(), 1u);
        EXPECT_EQ(ratesNote(engine.view()), "Updating…");
        if (body)
            engine.currencyRatesReceived(*body, status);
        else
            engine.currencyRatesFailed("Could not connect: Connection refused");
        EXPECT_EQ(engine.takeRatesNotice(), notice);
        EXPECT_FALSE(engine.takeRatesNotice()) << "once";
        EXPECT_FALSE(engine.takeRatesToKeep()) << notice;
        EXPECT_EQ(ratesNote(engine.view()), "Rates of 2026-12-07 · 9 days old · offline") << notice;
        EXPECT_EQ(convert("3"), "6 USD") << notice;
    }
    // A good answer, whatever its status, replaces the table and ends the offline note.
    engine.refreshRates();
    engine.currencyRatesReceived(R"({"date":"2026-12-16","rates":{"EUR":0.5}})", 500);
    EXPECT_FALSE(engine.takeRatesNotice());
    EXPECT_EQ(ratesNote(engine.view()), "Rates of 2026-12-16");
}

TEST(UnitMenuOrder, ComparesUtf16CodeUnits) {
    // Above U+FFFF the UTF-16 order differs from byte order: a surrogate (D8xx) sorts before U+FF21.
    const vantrel::UnitTable table{{"\uFF21", 1}, {"\U0001F4B0", 1}, {"USD", 1}, {"M", 1}, {"MI\u00B2", 1}};
    EXPECT_EQ(vantrel::unitMenuOrder(table), (Codes{"M", "MI\u00B2", "USD", "\U0001F4B0", "\uFF21"}));
    EXPECT_TRUE(vantrel::lessByUtf16("M", "MI"));
    // Bytes that are not valid UTF-8 still compare without failing. A lone lead byte sorts before
    // the same byte followed by more.
    EXPECT_FALSE(vantrel::lessByUtf16("\xFF", "\xFF"));  // invalid bytes still compare
    EXPECT_TRUE(vantrel::lessByUtf16("\xC3", "\xC3\xA9"));
}

}  // namespace
