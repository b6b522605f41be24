// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/ConvertEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engines/text/EntryText.h"
#include "engines/expression/ExpressionEvaluator.h"
#include "engines/text/HistoryTexts.h"
#include "engines/text/NumberForms.h"
#include "engines/modes/CalendarDays.h"
#include "engines/modes/RatesAddress.h"
#include "engines/modes/RatesParser.h"

namespace vantrel {

namespace {

constexpr std::string_view kCurrency = "currency";
constexpr std::string_view kTemperature = "temperature";
// Rates fetched less than an hour ago are kept without asking the service again.
constexpr std::int64_t kFreshSeconds = 3'600;

double toCelsius(double value, std::string_view code) {
    if (code == "F") return (value - 32) * 5 / 9;
    if (code == "K") return value - 273.15;
    return value;
}

double fromCelsius(double celsius, std::string_view code) {
    if (code == "F") return (celsius * 9 / 5) + 32;
    if (code == "K") return celsius + 273.15;
    return celsius;
}

bool usableFactor(const Unit* unit) {
    return unit && unit->factor != 0 && !std::isnan(unit->factor);
}

// A diagnostic is one console line, whatever the host's description holds.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

}  // namespace

ConvertEngine::ConvertEngine(State& state, HistoryList& history, DiagnosticLog& diagnostics,
                             std::string ratesBaseAddress)
    : state_(state),
      history_(history),
      diagnostics_(diagnostics),
      ratesAddress_(ratesRequestAddress(ratesBaseAddress)),
      currencyTable_(fixedUnitTable(kCurrency)) {}

void ConvertEngine::useKeptRates(KeptRates rates) {
    currencyTable_ = std::move(rates.table);
    view_.ratesFetched = true;
    view_.ratesDate = std::move(rates.date);
    ratesFetchedAt_ = rates.fetchedAt;
    updateRatesAge();
}

void ConvertEngine::init() {
    populate();
}

void ConvertEngine::setTime(std::int64_t unixSeconds) {
    now_ = unixSeconds;
    updateRatesAge();
}

void ConvertEngine::updateRatesAge() {
    if (!view_.ratesFetched) {
        view_.ratesAgeDays.reset();
        return;
    }
    const auto ratesDay = view_.ratesDate ? dayNumberOf(*view_.ratesDate) : std::nullopt;
    view_.ratesAgeDays = dayNumberAt(now_) - ratesDay.value_or(dayNumberAt(ratesFetchedAt_));
}

// A clock set back before the rates arrived cannot tell their age: they are asked for again.
bool ConvertEngine::ratesAreFresh() const {
    return view_.ratesFetched && now_ >= ratesFetchedAt_ && now_ - ratesFetchedAt_ < kFreshSeconds;
}

// A click inside a box (on its trigger, or on an item after the item's own handling): its menu toggles and
// every other menu closes.
void ConvertEngine::boxClicked(SelectBox box) {
    const bool wasOpen = view_.openMenu == box;
    closeMenus();
    if (!wasOpen) {
        view_.openMenu = box;
        view_.raisedBox = box;
    }
}

void ConvertEngine::clickTrigger(SelectBox box) {
    boxClicked(box);
}

void ConvertEngine::closeMenus() {
    view_.openMenu.reset();
    view_.raisedBox.reset();
}

void ConvertEngine::pickCategory(std::string_view key) {
    if (!findUnitCategory(key)) return;
    chooseCategory(key);
    boxClicked(SelectBox::Category);
}

void ConvertEngine::pickFrom(std::string_view code) {
    if (std::find(view_.fromMenu.begin(), view_.fromMenu.end(), code) == view_.fromMenu.end()) return;
    view_.from = std::string(code);
    calculate();
    boxClicked(SelectBox::From);
}

void ConvertEngine::pickTo(std::string_view code) {
    if (std::find(view_.toMenu.begin(), view_.toMenu.end(), code) == view_.toMenu.end()) return;
    view_.to = std::string(code);
    calculate();
    boxClicked(SelectBox::To);
}

void ConvertEngine::chooseCategory(std::string_view key) {
    const UnitCategory* category = findUnitCategory(key);
    if (!category) return;
    view_.category = std::string(category->key);
    view_.updating = false;
    if (category->key == kCurrency) {
        if (!ratesAreFresh()) updateCurrencyRates();
        // With nothing fetched yet the unit menus keep the previous category's codes until the refresh
        // has ended; a fetched table (of this run or a kept one) is used at once.
        view_.updating = awaitingRates_ && !view_.ratesFetched;
        if (view_.updating) return;
    }
    populate();
    if (view_.raisedBox == SelectBox::Category) view_.raisedBox.reset();
}

void ConvertEngine::finishCurrencyChoice() {
    // A refresh that ends after the user has moved on to another category only updates the table.
    if (view_.category != kCurrency) return;
    if (view_.updating) {
        view_.updating = false;
        populate();
        if (view_.raisedBox == SelectBox::Category) view_.raisedBox.reset();
        return;
    }
    // The units were listed already: the chosen ones stay where the new table still holds them.
    const std::string from = view_.from;
    const std::string to = view_.to;
    populate();
    if (findUnit(currencyTable_, from)) view_.from = from;
    if (findUnit(currencyTable_, to)) view_.to = to;
    calculate();
}

const UnitTable& ConvertEngine::currentTable() const {
    return view_.category == kCurrency ? currencyTable_ : fixedUnitTable(view_.category);
}

void ConvertEngine::populate() {
    std::vector<std::string> codes = unitMenuOrder(currentTable());
    view_.from = codes.empty() ? std::string() : codes[0];
    view_.to = codes.size() > 1 ? codes[1] : view_.from;
    view_.fromMenu = codes;
    view_.toMenu = std::move(codes);
    calculate();
}

void ConvertEngine::swap() {
    std::swap(view_.from, view_.to);
    calculate();
}

double ConvertEngine::entryValue(std::string_view entry) {
    std::string text = prepareEntry(entry);
    // A pending operator ("12+") must not make the whole entry fail.
    const std::size_t keep = text.find_last_not_of(kOperatorCharacters);
    text.erase(keep == std::string::npos ? 0 : keep + 1);
    if (text.empty()) text = "0";
    if (const auto value = ExpressionEvaluator::evaluate(text)) return *value;
    const double leading = parseLeadingNumber(entry);
    return std::isnan(leading) ? 0 : leading;
}

void ConvertEngine::calculate() {
    view_.amount = state_.input;

    const double value = entryValue(state_.input);
    const UnitTable& table = currentTable();
    const Unit* from = findUnit(table, view_.from);
    const Unit* to = findUnit(table, view_.to);
    if (std::isnan(value) || !usableFactor(from) || !usableFactor(to)) {
        view_.result = ConvertView::kUnconverted;
        return;
    }

    const bool currency = view_.category == kCurrency;
    const double result = view_.category == kTemperature ? fromCelsius(toCelsius(value, from->code), to->code)
                                                         : value * from->factor / to->factor;
    if (!currency && result != 0 && std::fabs(result) < 0.0001) {
        view_.result = formatExponential(result, 4);  // keeps its zeros: 5.0000e-5
    } else {
        // Cents for amounts of 10 and more, a tenth of a cent below (negative amounts included).
        const int decimals = currency ? (result >= 10 ? 2 : 3) : 4;
        // Rounded as formatFixed rounds, then written shortest: no trailing zeros, "0" for "-0.0000".
        view_.result = formatNumber(parseLeadingNumber(formatFixed(result, decimals)));
    }
}

void ConvertEngine::commit() {
    const double value = entryValue(state_.input);
    // A calculation is logged by its value; "%" counts, as 50% stands for 50/100.
    const bool hasOperator = state_.input.find_first_of(kArithmeticOperators) != std::string::npos ||
                             state_.input.find('%') != std::string::npos;
    const std::string shownInput = hasOperator ? formatNumber(value) : state_.input;
    history_.log(conversionEntry(shownInput, view_.from, view_.result, view_.to));
    state_.input = formatNumber(value);
    calculate();
}

void ConvertEngine::updateCurrencyRates() {
    if (awaitingRates_) return;  // quick repeated choices put one request on the service, not many
    pendingRequests_.push_back(ratesAddress_);
    awaitingRates_ = true;
    view_.ratesRequestRunning = true;
}

void ConvertEngine::refreshRates() {
    if (view_.category == kCurrency) updateCurrencyRates();
}

std::vector<std::string> ConvertEngine::takeRatesRequests() {
    return std::exchange(pendingRequests_, {});
}

std::optional<KeptRates> ConvertEngine::takeRatesToKeep() {
    return std::exchange(ratesToKeep_, std::nullopt);
}

std::optional<std::string> ConvertEngine::takeRatesNotice() {
    return std::exchange(ratesNotice_, std::nullopt);
}

void ConvertEngine::ratesRequestFailed(std::string notice) {
    view_.ratesOffline = true;
    ratesNotice_ = "Currency rates not updated: " + std::move(notice);
}

void ConvertEngine::currencyRatesReceived(std::string_view body, int httpStatus) {
    if (!awaitingRates_) return;  // an outcome nobody asked for
    awaitingRates_ = false;
    view_.ratesRequestRunning = false;
    RatesUpdate update = RatesParser::read(body);
    if (update.kind == RatesUpdate::Kind::Failed)
        diagnostics_.write("Failed to fetch currency rates: " + update.failure);
    if (update.kind == RatesUpdate::Kind::Replace) {
        currencyTable_ = std::move(update.table);
        view_.ratesFetched = true;
        view_.ratesDate = update.date;
        view_.ratesOffline = false;
        ratesFetchedAt_ = now_;
        updateRatesAge();
        ratesToKeep_ = KeptRates{currencyTable_, view_.ratesDate, ratesFetchedAt_};
    } else if (httpStatus >= 400) {
        ratesRequestFailed("the rates service answered with error " + std::to_string(httpStatus));
    } else {
        // Neither the table in force nor the kept one changes for an answer that holds no rates.
        ratesRequestFailed("the rates service's answer could not be used");
    }
    finishCurrencyChoice();
}

void ConvertEngine::currencyRatesFailed(std::string_view description) {
    if (!awaitingRates_) return;
    awaitingRates_ = false;
    view_.ratesRequestRunning = false;
    diagnostics_.write("Failed to fetch currency rates: " + oneLine(description));
    ratesRequestFailed("no connection to the rates service");
    finishCurrencyChoice();
}

}  // namespace vantrel
