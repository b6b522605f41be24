// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/modes/Diagnostics.h"
#include "engines/modes/HistoryList.h"
#include "engines/modes/KeptRates.h"
#include "engines/modes/UnitTables.h"
#include "engines/modes/state.h"

namespace vantrel {

// The three select boxes of the converter.
enum class SelectBox { Category, From, To };

// What the convert panel shows, as facts; the interface words and draws them.
struct ConvertView {
    std::string category = "length";  // the current category key
    bool updating = false;            // the Currency category waits for its rates refresh
    std::string from;                 // the from-unit's code; empty until init
    std::string to;                   // the to-unit's code; empty until init
    std::vector<std::string> fromMenu;  // unit codes in menu order
    std::vector<std::string> toMenu;
    std::optional<SelectBox> openMenu;   // the one select menu shown open, if any
    std::optional<SelectBox> raisedBox;  // the box drawn above its neighbours while its menu is open
    std::string amount = "0";            // the entry converted, as it stands in the entry
    // The converted amount as the OUT row writes it, or kUnconverted when nothing can be converted.
    std::string result = std::string(kUnconverted);
    // Which currency rates are in force: the built-in ones until a refresh succeeds (in this run or one
    // before it), then the fetched ones, of the day the service named (none when it named no day).
    bool ratesFetched = false;
    std::optional<std::string> ratesDate;
    // How many whole days old the rates in force are: from the day they are of (or, without one, from
    // when they arrived) to today. Nothing for the built-in ones.
    std::optional<std::int64_t> ratesAgeDays;
    bool ratesRequestRunning = false;  // a rates request is out, its outcome not yet in
    bool ratesOffline = false;         // the last rates request failed

    static constexpr std::string_view kUnconverted = "0.00";
};

// Convert mode: converts the entry between two units of one of fourteen categories, logs conversions to the
// history and keeps the currency table fresh. The HTTPS request belongs to the host: the engine queues the
// address it wants (takeRatesRequests) and is told the outcome later (currencyRatesReceived/Failed).
class ConvertEngine {
  public:
    ConvertEngine(State& state, HistoryList& history, DiagnosticLog& diagnostics,
                  std::string ratesBaseAddress);

    // Before init: the table an earlier run kept becomes the one in force.
    void useKeptRates(KeptRates rates);
    // Once at start-up: lists the units of the initial category and fills the rows.
    void init();
    // The clock as the host reads it, in seconds since 1970-01-01 UTC, given before each event: the age
    // of the rates, and whether they are fresh enough to keep without asking, follow from it.
    void setTime(std::int64_t unixSeconds);

    // A click on a box's trigger: opens its menu and closes the others, or closes it when it was open.
    void clickTrigger(SelectBox box);
    // An item picked from a menu; the menu then closes. Keys and codes the menu does not hold are ignored.
    void pickCategory(std::string_view key);
    void pickFrom(std::string_view code);
    void pickTo(std::string_view code);
    // A click elsewhere in the window closes every select menu.
    void closeMenus();

    // The choice of a category. Currency asks for fresh rates when the ones in force are an hour old or
    // more (or built in); it waits for the answer before listing its units only while no fetched table
    // is at hand.
    void chooseCategory(std::string_view key);
    void populate();
    void swap();
    void calculate();  // redraws the IN and OUT rows
    void commit();     // the = key: logs the conversion and puts the value into the entry

    // Queues one request for fresh rates, unless one is already in flight: at most one request is out
    // at a time, and a choice made meanwhile is finished by that request's outcome.
    void updateCurrencyRates();
    // The Currency view's refresh key: asks at once, whatever the rates' age; the units stay chosen.
    void refreshRates();
    // The addresses the host should GET, in order; each request's outcome must come back through exactly
    // one of the two calls below.
    std::vector<std::string> takeRatesRequests();
    // The response body, whatever the status (0 where the host does not know it).
    void currencyRatesReceived(std::string_view body, int httpStatus = 0);
    void currencyRatesFailed(std::string_view description);  // no connection, TLS failure, ...
    // A table that just replaced the one in force, for the host to keep for later runs; once.
    std::optional<KeptRates> takeRatesToKeep();
    // Why the last request brought no new rates, for the person at the window; once.
    std::optional<std::string> takeRatesNotice();

    const ConvertView& view() const { return view_; }
    const UnitTable& currencyTable() const { return currencyTable_; }

    // The entry's numeric value as the converter reads it: trailing operators dropped, the leading number
    // when the entry does not evaluate.
    static double entryValue(std::string_view entry);

  private:
    const UnitTable& currentTable() const;
    void boxClicked(SelectBox box);
    void finishCurrencyChoice();
    bool ratesAreFresh() const;
    void updateRatesAge();
    void ratesRequestFailed(std::string notice);

    State& state_;
    HistoryList& history_;
    DiagnosticLog& diagnostics_;
    std::string ratesAddress_;
    std::vector<std::string> pendingRequests_;  // queued, not yet taken by the host
    bool awaitingRates_ = false;                // a request is out, its outcome not yet reported
    UnitTable currencyTable_;
    std::int64_t now_ = 0;
    std::int64_t ratesFetchedAt_ = 0;
    std::optional<KeptRates> ratesToKeep_;
    std::optional<std::string> ratesNotice_;
    ConvertView view_;
};

}  // namespace vantrel
