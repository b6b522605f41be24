// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CalculatorModel.h"

#include <utility>

#include "engines/modes/PasteText.h"
#include "engines/text/EntryText.h"
#include "engines/text/HistoryTexts.h"
#include "engines/modes/RestoreTarget.h"
#include "store/CalculatorSession.h"
#include "ui/Announcements.h"
#include "ui/ConvertWords.h"
#include "ui/UnitNames.h"
#include "ui/GraphKeys.h"
#include "ui/GraphPointerInput.h"
#include "ui/Keyboard.h"
#include "ui/Overloaded.h"

namespace vantrel {

// The engines are built from state_, history_ and diagnostics_, which the class declares before
// them, so those members exist when each engine is handed them. The rates base address is moved
// into the converter.
CalculatorModel::CalculatorModel(std::string ratesBaseAddress)
    : math_(state_, history_),
      prog_(state_, diagnostics_),
      convert_(state_, history_, diagnostics_, std::move(ratesBaseAddress)),
      graph_(history_) {}

Effects CalculatorModel::start() {
    // pending_ is emptied before the started_ check, so a repeated call returns nothing and leaves
    // nothing behind either.
    pending_ = {};
    if (started_) return {};
    started_ = true;
    // The converter and graph are set up only on the first call. The resize then queues a
    // SetLogicalSize for the current mode.
    convert_.init();
    graph_.init();
    resizeWindow();
    pending_.console = diagnostics_.take();
    // std::exchange hands out the collected effects and leaves pending_ empty for the next call.
    return std::exchange(pending_, {});
}

void CalculatorModel::restoreKeptRates(KeptRates rates) {
    convert_.useKeptRates(std::move(rates));
}

void CalculatorModel::restoreKept(bool keepHistory, const KeptSession& session) {
    // The setting is always recorded. The session is read only when it is on.
    keepHistory_ = keepHistory;
    if (!keepHistory) return;
    restoreKeptSession(session, history_, state_);
    // The session just read becomes the last one kept, with its revision. storeWhenChanged then
    // sees no change and does not ask the host to store it straight back.
    lastKept_ = keptSessionOf(history_, state_);
    lastKeptRevision_ = history_.revision();
}

Effects CalculatorModel::handle(const Event& event) {
    pending_ = {};
    // The notice and the spoken rates note are captured before the event, so only a change the
    // event makes is announced afterwards.
    const auto noticeBefore = notice_;
    const auto ratesNoteBefore = spokenRatesNote();
    if (clearsNotice(event)) notice_.reset();
    std::visit(Overloaded{
                   // The pointer elsewhere ends the keyboard's way through the History list.
                   [this](const ActionClick& e) {
                       historyHighlight_.reset();
                       onActionClick(e);
                   },
                   [this](const EmptyClick& e) {
                       historyHighlight_.reset();
                       onEmptyClick(e);
                   },
                   [this](const SelectClick& e) {
                       historyHighlight_.reset();
                       onSelectClick(e);
                   },
                   [this](const HistoryClick& e) {
                       // A History click keeps the keyboard's highlight, unlike the other clicks.
                       // moveHistoryHighlightTo moves it only when a highlight already exists.
                       selectOrUnselect(e.index);
                       moveHistoryHighlightTo(e.index);
                   },
                   [this](const KeyPress& e) { onKeyPress(e); },
                   [this](const FieldFocus& e) {
                       if (e.place) reachGroupItem(*e.place);
                       // The field takes the focus only when the event names one and its graph
                       // flag is unset. Every other FieldFocus blurs the graphing field.
                       if (e.field && !e.graph)
                           graph_.focusField(*e.field);
                       else
                           graph_.blurField();
                   },
                   [this](const FieldEdit& e) { graph_.editField(e.field, e.text); },
                   [this](const RatesOutcome& e) { onRatesOutcome(e); },
                   [this](const PageStart&) { pending_ = start(); },
                   [this](const Copy&) { pending_.clipboard = copiedText(); },
                   [this](const Paste& e) {
                       if (e.text) onPaste(*e.text);
                   },
                   [this](const GraphPointer& e) { applyGraphPointer(graph_, e); },
                   [this](const ClockSet& e) { convert_.setTime(e.unixSeconds); },
               },
               event);
    // Runs after every event, whatever closed a menu or hid the list.
    forgetClosedHighlights();
    // A rates notice from the converter replaces whatever notice is shown.
    if (auto notice = convert_.takeRatesNotice()) notice_ = std::move(notice);
    // A new word on the rates or a notice appears beside the keys; a screen reader says it as it comes,
    // the rates' state before the reason it changed.
    if (const auto ratesNote = spokenRatesNote(); ratesNote && ratesNote != ratesNoteBefore) announce(*ratesNote);
    if (notice_ && notice_ != noticeBefore) announce(*notice_);
    // Each requested address overwrites the last, so only the final request of this event reaches
    // the host.
    for (auto& address : convert_.takeRatesRequests()) pending_.ratesRequest = std::move(address);
    pending_.keepRates = convert_.takeRatesToKeep();
    // Runs after all of the event's changes, so one store request covers them all.
    storeWhenChanged();
    // The diagnostics are taken last, so messages written by every step above reach this event's
    // console output.
    pending_.console = diagnostics_.take();
    return std::exchange(pending_, {});
}

bool CalculatorModel::isDisabledKey(const Action& action) const {
    // A letter key is refused only while Programming mode's view marks hex input disabled. Digits
    // and other actions are never refused here.
    return action.name == ActionName::AppendHex && isLetterKeyValue(action.text()) &&
           prog_.view().hexDisabled;
}

void CalculatorModel::onActionClick(const ActionClick& click) {
    if (const auto* refused = std::get_if<RefusedAction>(&click.action)) {
        // A misspelt or out-of-range action is a fault in the page: say so, change nothing.
        diagnostics_.write(refused->reason);
        return;
    }
    const Action& action = std::get<Action>(click.action);
    // The disabled check comes before the blur, so a refused click leaves even the focus as it
    // was.
    if (isDisabledKey(action)) return;
    // Keys are buttons: pressing one takes the keyboard focus away from the graphing fields.
    graph_.blurField();
    // A click inside the History panel keeps the menus and the selection. Restore there can then
    // act on the selected entry.
    if (!click.inHistory) {
        convert_.closeMenus();
        closeMainMenuUnlessItsOwn(action.name);
        history_.unselect();  // a key outside the panel is a newer act than the selection
    }
    runAction(action);
}

void CalculatorModel::onEmptyClick(const EmptyClick& click) {
    if (click.inHistory) return;  // selecting an entry is the entry's own business
    menuOpen_ = false;
    convert_.closeMenus();
}

void CalculatorModel::onSelectClick(const SelectClick& click) {
    selectHighlight_.reset();  // a menu opened by a click starts with nothing highlighted
    // A click with no item landed on the box itself rather than on one of its menu's items.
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
    // A key from anywhere but the History list means the focus has left it.
    if (key.control != Control::HistoryList) historyHighlight_.reset();
    // The drop-down, then the control, then the focus group each get the key in turn. The first to
    // take it ends the handling and blurs the graphing field.
    if (key.dropDown && onDropDownKey(key.key, *key.dropDown)) {
        graph_.blurField();
        return;
    }
    if (key.control && onControlKey(key.key, *key.control)) {
        graph_.blurField();
        return;
    }
    if (key.place && onGroupKey(key.key, *key.place)) {
        graph_.blurField();
        return;
    }
    if (key.onGraph) {
        graph_.blurField();
        // Whether the graph withholds the key is set first. It stays set if the key then falls
        // through to the keypad, because it is OR-ed there.
        pending_.withheld = graphTakes(key.key);
        if (const auto move = graphKeyMove(key.key, key.shift, graph_.tracing(), graph_.typingJump())) {
            applyGraphKeyMove(graph_, *move);
            return;
        }
    }
    if (key.focus)
        graph_.focusField(*key.focus);
    else
        graph_.blurField();
    const bool focused = key.focus.has_value();
    pending_.withheld = pending_.withheld || isWithheld(key.key, focused);
    // Escape is consumed only when a menu was actually open. Otherwise it goes on to the keypad
    // mapping below.
    if (key.key == Key(NamedKey::Escape) && closeOpenMenus()) return;
    if (state_.mode == Mode::Programmer && completesTypedShift(key.key, state_.input)) return;
    if (const auto action = keyAction(key.key, focused, state_.mode, state_.base)) {
        // A calculator key is a newer act than the selection; Tab and the like only move the focus.
        history_.unselect();
        runAction(*action);
    }
}

void CalculatorModel::onRatesOutcome(const RatesOutcome& outcome) {
    // A body means a reply arrived, passed on with its HTTP status. Without one, the error is
    // reported as a failure.
    if (outcome.body)
        convert_.currencyRatesReceived(*outcome.body, outcome.httpStatus);
    else
        convert_.currencyRatesFailed(outcome.error);
}

std::optional<std::string> CalculatorModel::copiedText() const {
    const auto index = history_.selectedIndex();
    // A selection decides the copy only while the panel is shown. toggleHistory also unselects on
    // hiding.
    if (index && historyOpen_) return history_.entries()[*index].shown;
    switch (state_.mode) {
        case Mode::Graphing: {
            const auto& trace = graph_.view().traceReadout;
            if (!trace) return std::nullopt;
            // A trace point with x "2" and y "4" is copied as "(2, 4)".
            return "(" + trace->x + ", " + trace->y + ")";
        }
        case Mode::Convert:
            return convert_.view().result;
        case Mode::Basic:
        case Mode::Scientific:
        case Mode::Programmer:
            break;
    }
    return display_;
}

void CalculatorModel::onPaste(const std::string& text) {
    const PasteOutcome outcome = readPaste(text, state_.mode, state_.base, state_.angleUnit);
    // A refused paste is logged and shown as the notice, and nothing else changes: the selection,
    // entry and menus stay as they were.
    if (!outcome.accepted()) {
        diagnostics_.write(outcome.refusal);
        notice_ = outcome.refusal;
        return;
    }
    history_.unselect();
    const bool graphing = state_.mode == Mode::Graphing;
    // Outside Graphing, a paste whose first key cannot continue the current entry starts a new
    // value.
    if (!graphing && !MathEngine::continuesEntry(outcome.keys.front())) math_.startNewValue();
    // A pasted formula is a whole formula: it replaces the one the keypad types into.
    if (graphing && !graph_.view().focused) graph_.setFieldText(graph_.view().lastFocused, "");
    for (const std::string& key : outcome.keys) {
        if (graphing)
            graph_.append(key);
        else
            math_.append(key);
    }
    if (!graphing) convert_.closeMenus();
    updateAllDisplays();
}

// The interface's own actions are carried out here; the others go to the engine of the current mode.
void CalculatorModel::runAction(const Action& action) {
    const bool graphing = state_.mode == Mode::Graphing;
    switch (action.name) {
        case ActionName::ToggleMenu:
            // Opening or closing the main menu always starts with nothing highlighted.
            menuOpen_ = !menuOpen_;
            menuHighlight_.reset();
            break;
        case ActionName::CloseApp:
            pending_.window.push_back(CloseWindow{});
            break;
        case ActionName::ToggleMinimize:
            pending_.window.push_back(MinimizeWindow{});
            break;
        case ActionName::ToggleHistory:
            toggleHistory();
            menuOpen_ = false;
            break;
        case ActionName::DeleteSelectedHistory:
            // With no selection, Delete removes the last entry instead.
            if (history_.getSelected())
                history_.deleteSelected();
            else
                history_.deleteLast();
            break;
        case ActionName::RestoreHistory:
            restoreHistory();
            break;
        case ActionName::SetMode:
            setMode(action.mode());
            break;
        case ActionName::ClearAll:
            // Graphing clears only the right-hand side of the equation and redraws. The other
            // modes reset the entry to "0".
            if (graphing) {
                graph_.setFieldText(GraphField::EqRight, "");
                graph_.plot();
            } else {
                state_.input = "0";
            }
            break;
        case ActionName::Append:
            if (graphing)
                graph_.append(action.text());
            else
                math_.append(action.text());
            break;
        case ActionName::AppendHex:
            if (!isValidInBase(action.text(), state_.base)) return;  // refused: nothing changes or is redrawn
            math_.append(action.text());
            break;
        case ActionName::Backspace:
            if (graphing)
                graph_.backspace();
            else
                math_.backspace();
            break;
        case ActionName::ToggleSign:
            math_.toggleSign();
            break;
        case ActionName::SciFunc:
            math_.sciFunc(action.text());
            break;
        case ActionName::Calculate:
            if (state_.mode == Mode::Convert) {
                convert_.commit();
                math_.markShownValue();
            } else {
                math_.calculate();
            }
            break;
        case ActionName::PlotGraph:
            graph_.commit();
            break;
        case ActionName::SetBase:
            prog_.setBase(action.base());
            break;
        case ActionName::SetCharMode:
            prog_.setCharMode(action.as<CharMode>());
            break;
        case ActionName::ToggleBinary:
            prog_.toggleBinary();
            break;
        case ActionName::FlipBytes:
            prog_.flipBytes(action.as<FlipSize>());
            break;
        case ActionName::ProgFunc:
            prog_.progFunc(action.as<ProgFunction>());
            break;
        case ActionName::CalculateProg: {
            // The entry is copied first because calculate() overwrites state_.input with the
            // result. An error result is not logged.
            std::string entry = state_.input;
            prog_.calculate();
            // Like arithmetic's =, every result is logged, here with the base, word and view to return to.
            if (state_.input != kErrorText)
                history_.log(progEntry(entry, state_.input,
                                       {state_.base, prog::bitCount(state_.wordSize), state_.signedView}));
            math_.markShownValue();
            break;
        }
        case ActionName::SetWordSize:
            prog_.setWordSize(action.as<prog::WordSize>());
            break;
        case ActionName::ToggleSigned:
            prog_.toggleSigned();
            break;
        case ActionName::ToggleBit:
            prog_.toggleBit(action.as<BitIndex>());
            break;
        case ActionName::SwapUnits:
            convert_.swap();
            break;
        case ActionName::Memory:
            runMemoryKey(action.as<MemoryKey>());
            break;
        case ActionName::ToggleSecond:
            math_.toggleSecond();
            break;
        case ActionName::ToggleAngleUnit:
            math_.toggleAngleUnit();
            break;
        case ActionName::RootOf:
            math_.rootOf();
            break;
        case ActionName::Factorial:
            math_.factorial();
            break;
        case ActionName::ToggleKeepHistory:
            toggleKeepHistory();
            menuOpen_ = false;
            break;
        case ActionName::AddFormula:
            graph_.addFormula(action.as<FormulaIndex>().number);
            resizeWindowIfChanged();
            break;
        case ActionName::RemoveFormula:
            graph_.removeFormula(action.as<FormulaIndex>().number);
            resizeWindowIfChanged();
            break;
        case ActionName::ZoomIn:
            // ZoomIn and ZoomOut pass factors that are each other's reciprocal.
            graph_.zoom(1 / kZoomStep);
            break;
        case ActionName::ZoomOut:
            graph_.zoom(kZoomStep);
            break;
        case ActionName::ResetView:
            graph_.resetView();
            break;
        case ActionName::RefreshRates:
            convert_.refreshRates();
            break;
    }
    // The action table decides whether the displays are redrawn. A refused AppendHex returned
    // above, so it is neither redrawn nor announced.
    if (actionRow(action.name).refreshesDisplays) updateAllDisplays();
    // The keys the person typed are echoed by the screen reader itself; the result is the model's to say.
    if (action.name == ActionName::Calculate || action.name == ActionName::CalculateProg)
        announce(state_.mode == Mode::Convert ? spokenResult(convert_.view()) : display_);
}

void CalculatorModel::announce(std::string_view text) {
    addAnnouncement(pending_.announcement, text);
}

std::optional<std::string> CalculatorModel::spokenRatesNote() const {
    // Only the Currency category shows the note.
    if (state_.mode != Mode::Convert || convert_.view().category != "currency") return std::nullopt;
    return ratesNote(convert_.view());
}

void CalculatorModel::runMemoryKey(MemoryKey key) {
    switch (key) {
        case MemoryKey::Clear:
            math_.memoryClear();
            break;
        case MemoryKey::Add:
            math_.memoryAdd();
            break;
        case MemoryKey::Subtract:
            math_.memorySubtract();
            break;
        case MemoryKey::Recall:
            math_.memoryRecall();
            break;
    }
}

void CalculatorModel::toggleKeepHistory() {
    // Turning the setting on snapshots the current session and asks the host to keep it. Turning
    // it off empties the snapshot and asks the host to forget.
    keepHistory_ = !keepHistory_;
    lastKept_ = keepHistory_ ? keptSessionOf(history_, state_) : KeptSession{};
    lastKeptRevision_ = history_.revision();
    if (keepHistory_)
        pending_.store = KeepSession{lastKept_};
    else
        pending_.store = ForgetSession{};
}

void CalculatorModel::storeWhenChanged() {
    // Skips when the setting is off, or when this event already set a store request, as
    // toggleKeepHistory does.
    if (!keepHistory_ || pending_.store) return;
    // A selection changes the revision but nothing kept; the entries are compared only then.
    if (history_.revision() == lastKeptRevision_ && state_.memory == lastKept_.memory) return;
    // The revision is remembered even when the content turns out unchanged, so the next event with
    // no change returns at the cheaper check above.
    lastKeptRevision_ = history_.revision();
    KeptSession now = keptSessionOf(history_, state_);
    if (now == lastKept_) return;
    lastKept_ = std::move(now);
    pending_.store = KeepSession{lastKept_};
}

void CalculatorModel::setMode(Mode mode) {
    state_.mode = mode;
    // The window is sized for the new mode before the mode's own setup runs.
    resizeWindow();
    switch (mode) {
        case Mode::Programmer:
            // Entering Programming mode always returns to base 10 with no character mode.
            prog_.setBase(10);
            prog_.setCharMode(CharMode::None);
            prog_.applyBinaryVisibility();
            break;
        case Mode::Convert:
            // The converter's entry always restarts at "0".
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
    announce(spokenModeName(mode));
}

void CalculatorModel::toggleHistory() {
    historyOpen_ = !historyOpen_;
    announce(historyOpen_ ? kHistoryShownSpeech : kHistoryHiddenSpeech);
    if (!historyOpen_) history_.unselect();  // a selection no one sees must not decide a copy
    resizeWindow();
}

void CalculatorModel::restoreHistory() {
    const auto raw = history_.getSelected();
    if (!raw) return;
    // The shown text is copied before anything changes, for the closing announcement.
    const std::string shown = history_.entries()[*history_.selectedIndex()].shown;
    const RestorePlan plan = planRestore(*raw);
    // The mode before the restore decides between a full resize and one only when the size
    // differs.
    Mode before = state_.mode;
    if (plan.kind == RestorePlan::Kind::Graph) {
        graph_.restoreFormulas(plan.equation, plan.furtherEquations);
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
    } else if (plan.kind == RestorePlan::Kind::Entry && plan.prog) {
        // Entering Programming mode first, as its menu item does, then the entry's own base and word.
        if (state_.mode != Mode::Programmer) setMode(Mode::Programmer);
        before = Mode::Programmer;  // setMode gave the window its size
        // The entry's word bits are named as text, for example 32 as "32". A count with no
        // matching word size falls back to 64 bits.
        const auto size = prog::wordSizeFromName(std::to_string(plan.prog->wordBits));
        prog_.restore(plan.leftSide, plan.prog->base, {size.value_or(prog::WordSize::Bits64), plan.prog->isSigned});
        math_.markShownValue();
    } else if (plan.kind == RestorePlan::Kind::Entry) {
        state_.mode = restoreMode(plan, state_.mode);
        if (state_.mode == Mode::Convert) restoreConversionUnits(*raw);
        std::string entry = state_.mode == Mode::Convert ? convertEntryFrom(plan.leftSide) : plan.leftSide;
        // An empty entry restores as "0".
        state_.input = entry.empty() ? "0" : std::move(entry);
        math_.markShownValue();
    } else {
        // Other plan kinds restore nothing: there is no resize, redraw or announcement.
        return;
    }
    // A restore that changes the mode also gives the window that mode's size, so the graph or
    // converter it switched to is not cut off.
    if (state_.mode != before) resizeWindow();
    else resizeWindowIfChanged();  // a restore may bring back more formulas, or fewer
    updateAllDisplays();
    announce(restoredSpeech(shown));
}

void CalculatorModel::resizeWindow() {
    const WindowSize size = windowSizeFor(state_.mode, historyOpen_, graph_.view().formulaCount);
    windowSize_ = size;
    // A size is queued even when it equals the current one. resizeWindowIfChanged does the
    // comparing.
    pending_.window.push_back(SetLogicalSize{size.width, size.height});
}

void CalculatorModel::resizeWindowIfChanged() {
    if (windowSizeFor(state_.mode, historyOpen_, graph_.view().formulaCount) != windowSize_) resizeWindow();
}

void CalculatorModel::updateAllDisplays() {
    // In Convert mode the converter recalculates its own rows and display_ is left as it was.
    if (state_.mode == Mode::Convert) {
        convert_.calculate();
        return;
    }
    if (state_.mode != Mode::Programmer) {
        display_ = displayText(state_.input);
        return;
    }
    // Programming mode draws its operator signs in the main display and also refreshes the other
    // base displays.
    display_ = drawnOperatorSigns(state_.input);
    prog_.updateSubDisplays();
}

}  // namespace vantrel
