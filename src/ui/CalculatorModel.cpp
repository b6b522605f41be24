#include "ui/CalculatorModel.h"

#include <utility>

#include "engines/DisplayText.h"
#include "ui/HistoryRestore.h"
#include "ui/Keyboard.h"

namespace vantrel {

namespace {

std::string_view valueOr(const std::optional<std::string>& value) {
    return value ? std::string_view(*value) : "";
}

}  // namespace

CalculatorModel::CalculatorModel(std::string ratesBaseAddress)
    : math_(state_, history_),
      prog_(state_, diagnostics_),
      convert_(state_, history_, diagnostics_, std::move(ratesBaseAddress)),
      graph_(history_) {}

std::string CalculatorModel::calcWindowClass() const {
    return "calculator mode-" + std::string(modeName(state_.mode));
}

Effects CalculatorModel::start() {
    pending_ = {};
    if (started_) return {};
    started_ = true;
    convert_.init();
    graph_.init();
    resizeWindow();
    pending_.console = diagnostics_.take();
    return std::exchange(pending_, {});
}

Effects CalculatorModel::handle(const Event& event) {
    pending_ = {};
    std::visit(
        [this](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, ActionClick>) onActionClick(e);
            if constexpr (std::is_same_v<T, EmptyClick>) onEmptyClick(e);
            if constexpr (std::is_same_v<T, SelectClick>) onSelectClick(e);
            if constexpr (std::is_same_v<T, HistoryClick>) history_.select(e.index);
            if constexpr (std::is_same_v<T, KeyPress>) onKeyPress(e);
            if constexpr (std::is_same_v<T, FieldFocus>) {
                if (e.field)
                    graph_.focusField(*e.field);
                else
                    graph_.blurField();
            }
            if constexpr (std::is_same_v<T, FieldEdit>) graph_.editField(e.field, e.text);
            if constexpr (std::is_same_v<T, RatesOutcome>) onRatesOutcome(e);
            if constexpr (std::is_same_v<T, PageStart>) pending_ = start();
        },
        event);
    for (auto& address : convert_.takeRatesRequests()) pending_.ratesRequest = std::move(address);
    pending_.console = diagnostics_.take();
    return std::exchange(pending_, {});
}

bool CalculatorModel::isDisabledKey(const ActionClick& click) const {
    return click.action == "appendHex" && isLetterKeyValue(valueOr(click.value)) && prog_.view().hexDisabled;
}

void CalculatorModel::onActionClick(const ActionClick& click) {
    if (isDisabledKey(click)) return;
    // Keys are buttons: pressing one takes the keyboard focus away from the graphing fields.
    graph_.blurField();
    if (!click.inHistory) convert_.closeMenus();
    if (!runInterfaceAction(click.action, click.value)) routeEngineAction(click.action, click.value);
}

void CalculatorModel::onEmptyClick(const EmptyClick& click) {
    if (click.inHistory) return;  // selecting an entry is the entry's own business
    menuOpen_ = false;
    convert_.closeMenus();
}

void CalculatorModel::onSelectClick(const SelectClick& click) {
    if (!click.item) {
        convert_.clickTrigger(click.box);
        return;
    }
    switch (click.box) {
        case SelectBox::Category:
            convert_.pickCategory(*click.item);
            break;
        case SelectBox::From:
            convert_.pickFrom(*click.item);
            break;
        case SelectBox::To:
            convert_.pickTo(*click.item);
            break;
    }
}

void CalculatorModel::onKeyPress(const KeyPress& key) {
    if (key.focus)
        graph_.focusField(*key.focus);
    else
        graph_.blurField();
    const bool focused = key.focus.has_value();
    pending_.withheld = isWithheld(key.key, focused);
    if (const auto action = keyAction(key.key, focused, state_.mode, state_.base))
        routeEngineAction(action->name, action->value);
}

void CalculatorModel::onRatesOutcome(const RatesOutcome& outcome) {
    if (outcome.body)
        convert_.currencyRatesReceived(*outcome.body);
    else
        convert_.currencyRatesFailed(outcome.error);
}

// The menu, window, history and mode actions; false for everything the engines serve.
bool CalculatorModel::runInterfaceAction(std::string_view action, const std::optional<std::string>& value) {
    if (action == "toggleMenu") {
        menuOpen_ = !menuOpen_;
    } else if (action == "closeApp") {
        pending_.window.push_back({"closeWindow"});
    } else if (action == "toggleMinimize") {
        pending_.window.push_back({"minimizeWindow"});
    } else if (action == "toggleHistory") {
        toggleHistory();
        menuOpen_ = false;
    } else if (action == "deleteSelectedHistory") {
        if (history_.getSelected())
            history_.deleteSelected();
        else
            history_.deleteLast();
    } else if (action == "restoreHistory") {
        restoreHistory();
    } else if (action == "setMode") {
        if (const auto mode = modeFromName(valueOr(value))) setMode(*mode);
    } else {
        return false;
    }
    return true;
}

void CalculatorModel::routeEngineAction(std::string_view action, const std::optional<std::string>& value) {
    const std::string_view v = valueOr(value);
    const bool graphing = state_.mode == Mode::Graphing;
    if (action == "clearAll") {
        if (graphing) {
            graph_.setFieldText(GraphField::EqRight, "");
            graph_.plot();
        } else {
            state_.input = "0";
        }
    } else if (action == "append") {
        if (graphing)
            graph_.append(v);
        else
            math_.append(v);
    } else if (action == "appendHex") {
        if (!isValidInBase(v, state_.base)) return;  // refused: nothing changes, nothing is redrawn
        math_.append(v);
    } else if (action == "backspace") {
        if (graphing)
            graph_.backspace();
        else
            math_.backspace();
    } else if (action == "toggleSign") {
        math_.toggleSign();
    } else if (action == "sciFunc") {
        math_.sciFunc(v);
    } else if (action == "calculate") {
        if (state_.mode == Mode::Convert)
            convert_.commit();
        else
            math_.calculate();
    } else if (action == "plotGraph") {
        graph_.commit();
    } else if (action == "setBase") {
        prog_.setBase(v);
    } else if (action == "setCharMode") {
        prog_.setCharMode(v);
    } else if (action == "toggleBinary") {
        prog_.toggleBinary();
        return;  // the engine shows or hides the readout itself
    } else if (action == "flipBytes") {
        prog_.flipBytes(v);
    } else if (action == "progFunc") {
        prog_.progFunc(v);
    } else if (action == "toggleBit") {
        prog_.toggleBit(v);
    } else if (action == "calculateProg") {
        prog_.calculate();
    } else if (action == "swapUnits") {
        convert_.swap();
        return;  // swap redraws the converter's rows itself
    } else {
        return;  // not an action of this calculator
    }
    updateAllDisplays();
}

void CalculatorModel::setMode(Mode mode) {
    state_.mode = mode;
    resizeWindow();
    switch (mode) {
        case Mode::Programmer:
            prog_.setBase(10);
            prog_.setCharMode("none");
            prog_.applyBinaryVisibility();
            break;
        case Mode::Convert:
            state_.input = "0";
            break;
        case Mode::Graphing:
            graph_.plot();
            break;
        case Mode::Basic:
        case Mode::Scientific:
            break;
    }
    menuOpen_ = false;
    updateAllDisplays();
}

void CalculatorModel::toggleHistory() {
    historyOpen_ = !historyOpen_;
    resizeWindow();
}

void CalculatorModel::restoreHistory() {
    const auto raw = history_.getSelected();
    if (!raw) return;
    const RestorePlan plan = planRestore(*raw);
    const Mode before = state_.mode;
    if (plan.kind == RestorePlan::Kind::Graph) {
        if (plan.equation) {
            graph_.setFieldText(GraphField::EqLeft, plan.equation->first);
            graph_.setFieldText(GraphField::EqRight, plan.equation->second);
        }
        if (plan.xRange) {
            graph_.setFieldText(GraphField::XMin, plan.xRange->first);
            graph_.setFieldText(GraphField::XMax, plan.xRange->second);
        }
        if (plan.yRange) {
            graph_.setFieldText(GraphField::YMin, plan.yRange->first);
            graph_.setFieldText(GraphField::YMax, plan.yRange->second);
        }
        state_.mode = Mode::Graphing;
        graph_.plot();
    } else if (plan.kind == RestorePlan::Kind::Entry) {
        if (plan.namesUnit) state_.mode = Mode::Convert;
        std::string entry = state_.mode == Mode::Convert ? convertEntryFrom(plan.leftSide) : plan.leftSide;
        state_.input = entry.empty() ? "0" : std::move(entry);
    } else {
        return;
    }
    // A restore that changes the mode also gives the window that mode's size, so the graph or
    // converter it switched to is not cut off.
    if (state_.mode != before) resizeWindow();
    updateAllDisplays();
}

void CalculatorModel::resizeWindow() {
    const WindowSize size = windowSizeFor(state_.mode, historyOpen_);
    windowSize_ = size;
    pending_.window.push_back({"setLogicalSize", size.width, size.height});
}

void CalculatorModel::updateAllDisplays() {
    if (state_.mode == Mode::Convert) {
        convert_.calculate();
        return;
    }
    display_ = displayText(state_.input);
    if (state_.mode == Mode::Programmer) prog_.updateSubDisplays();
}

}  // namespace vantrel
