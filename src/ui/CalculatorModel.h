// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/modes/ConvertEngine.h"
#include "engines/modes/Diagnostics.h"
#include "engines/modes/GraphingEngine.h"
#include "engines/modes/HistoryList.h"
#include "engines/modes/MathEngine.h"
#include "engines/modes/ProgEngine.h"
#include "engines/modes/state.h"
#include "ui/DropDownKeys.h"
#include "ui/Events.h"
#include "ui/FocusGroups.h"
#include "ui/WindowSize.h"

namespace vantrel {

// The whole interface: it takes one event at a time, runs the routing, keyboard, history, modes,
// restore and display refresh, and answers with the effects for the host. What the page shows is read
// from it afterwards (see Snapshot.h).
class CalculatorModel {
  public:
    explicit CalculatorModel(std::string ratesBaseAddress);

    // Once, when the page is complete: converter and graph set up, window sized for Basic mode.
    // Later calls (and PageStart events) change nothing.
    Effects start();
    // Before start: what "Keep History" kept from the last run, with the setting as stored.
    void restoreKept(bool keepHistory, const KeptSession& session);
    // Before start: the currency rates an earlier run kept are the ones in force.
    void restoreKeptRates(KeptRates rates);
    // The clock, for the events that follow (see ClockSet); the model reads no clock of its own.
    void setTime(std::int64_t unixSeconds) { convert_.setTime(unixSeconds); }
    Effects handle(const Event& event);
    // A one-line message for the person at the window (the kept history could not be read or written, a
    // paste was refused); the next action clears it.
    void showNotice(std::string text) { notice_ = std::move(text); }
    const std::optional<std::string>& notice() const { return notice_; }

    const State& state() const { return state_; }
    const HistoryList& history() const { return history_; }
    const ProgEngine& prog() const { return prog_; }
    const ConvertEngine& convert() const { return convert_; }
    const GraphingEngine& graph() const { return graph_; }
    const std::string& display() const { return display_; }
    bool menuOpen() const { return menuOpen_; }
    // The main menu's item the keyboard has reached (its place in mainMenuItems), while the menu is open.
    std::optional<std::size_t> menuHighlight() const { return menuHighlight_; }
    // The item of the open select menu the keyboard has reached: a category key or a unit code.
    const std::optional<std::string>& selectHighlight() const { return selectHighlight_; }
    bool historyOpen() const { return historyOpen_; }
    // The History entry the keyboard has reached (0 = newest), while the History list holds the focus.
    std::optional<std::size_t> historyHighlight() const;
    bool keepHistory() const { return keepHistory_; }
    std::optional<WindowSize> windowSize() const { return windowSize_; }
    // The keyboard's groups the window shows, each with its one Tab stop: the item the keyboard last
    // reached there, or the usable one nearest to it (CalculatorModelFocus.cpp).
    std::vector<std::pair<FocusGroup, std::size_t>> focusPlaces() const;
    bool groupShown(FocusGroup group) const;
    // How a group's items lie in the current mode, as the page lays them out.
    GroupShape groupShape(FocusGroup group) const;
    // The letter keys refuse clicks outside base 16: such a click does nothing at all.
    bool isDisabledKey(const Action& action) const;

  private:
    void onActionClick(const ActionClick& click);
    void onEmptyClick(const EmptyClick& click);
    void onSelectClick(const SelectClick& click);
    void onKeyPress(const KeyPress& key);
    // A key on the drop-down holding the focus: true when the drop-down took it
    // (CalculatorModelDropDowns.cpp).
    bool onDropDownKey(Key key, DropDown dropDown);
    void stepMainMenu(const DropDownStep& step);
    void stepSelect(SelectBox box, const DropDownStep& step);
    // The values of a select box's items, in menu order: category keys or unit codes.
    std::vector<std::string> selectItems(SelectBox box) const;
    // A closed menu, or a hidden History list, has nothing highlighted, whatever closed it.
    void forgetClosedHighlights();
    // A key on a title-bar box, the History panel's close box or the History list: true when the control
    // took it (CalculatorModelControls.cpp).
    bool onControlKey(Key key, Control control);
    bool onHistoryListKey(Key key);
    // A key on an item of a group: the arrows, Home and End move through it, Enter and Space press
    // Programming mode's controls; true when the group took the key (CalculatorModelFocus.cpp).
    bool onGroupKey(Key key, const FocusPlace& place);
    // Where the keys go after the keyboard pressed a key that the press itself hides.
    void placeKeysAfterPress(const Action& action);
    // The focus reached a group's item without the keyboard's moves: that item becomes the group's stop.
    void reachGroupItem(const FocusPlace& place);
    std::size_t groupPlace(FocusGroup group) const;
    std::size_t& rememberedPlace(FocusGroup group);
    // A click on an entry while the keyboard moves through the list takes the highlight along.
    void moveHistoryHighlightTo(std::size_t index);
    void onRatesOutcome(const RatesOutcome& outcome);
    // The text a copy takes: the selected history entry's, else the OUT row's number in Convert mode,
    // else the main display's. Graphing mode shows no main display: there a copy takes nothing.
    std::optional<std::string> copiedText() const;
    void onPaste(const std::string& text);
    // CalculatorModelMenusAndSelection.cpp: a menu left open, or a History selection no longer the
    // person's latest act, must not decide what the next key or copy does.
    bool closeOpenMenus();
    void closeMainMenuUnlessItsOwn(ActionName action);
    void selectOrUnselect(std::size_t index);
    static bool clearsNotice(const Event& event);

    void runAction(const Action& action);
    void setMode(Mode mode);
    void toggleHistory();
    void restoreHistory();
    // A converter entry's units, where a category other than the currencies (which wait for fresh rates)
    // holds both: the current category first (CalculatorModelRestore.cpp).
    void restoreConversionUnits(std::string_view raw);
    void resizeWindow();
    void resizeWindowIfChanged();
    // Adds a text to what the screen reader says for the event being handled.
    void announce(std::string_view text);
    // The note on the rates in force while it is shown (Convert mode, Currency category).
    std::optional<std::string> spokenRatesNote() const;
    void updateAllDisplays();
    void runMemoryKey(MemoryKey key);
    void toggleKeepHistory();
    // While "Keep History" is on: asks the host to store the session when the entries or memory changed.
    void storeWhenChanged();

    State state_;
    HistoryList history_;
    DiagnosticLog diagnostics_;
    MathEngine math_;
    ProgEngine prog_;
    ConvertEngine convert_;
    GraphingEngine graph_;

    std::string display_ = "0";
    bool menuOpen_ = false;
    std::optional<std::size_t> menuHighlight_;
    std::optional<std::string> selectHighlight_;
    bool historyOpen_ = false;
    // The id of the History entry the keyboard has reached: it stays on that entry as others come and go.
    std::optional<std::uint64_t> historyHighlight_;
    std::optional<WindowSize> windowSize_;
    // Where the keyboard last was in each group; the keypads each by their mode.
    std::array<std::size_t, kFocusGroups.size()> groupPlaces_{};
    std::array<std::size_t, 5> keypadPlaces_{};
    Effects pending_;  // collects the effects of the event being handled
    bool started_ = false;
    bool keepHistory_ = false;
    std::optional<std::string> notice_;
    KeptSession lastKept_;  // what the host was last asked to store
    std::uint64_t lastKeptRevision_ = 0;
};

}  // namespace vantrel
