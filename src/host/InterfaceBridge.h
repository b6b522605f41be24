// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Announcer.h"
#include "host/DesktopClipboard.h"
#include "host/HostRequests.h"
#include "host/RatesClient.h"
#include "ui/InterfaceSession.h"

namespace vantrel {

// Joins the page to the interface session: page events in, updates out, and the effects the session
// leaves to the window shell carried out on the window, the clipboard and the network. Everything runs
// on the main loop's thread.
//
// The page first sends {"start": {}} once its layout is complete; the first, full update follows.
// Every update, whether an event or a currency response caused it, is pushed to the page through
// one ordered channel, so the page draws them in the order they were made whoever sent the event.
// An event's update is also its answer, for scripts that drive the page.
class InterfaceBridge {
  public:
    using PageSink = std::function<void(std::string_view json)>;

    InterfaceBridge(WindowControls& window, PageSink sendToPage, RatesClient::Options rates = {});

    // Before the page starts. Copy and paste reach the desktop's clipboard only once it is given.
    void useClipboard(DesktopClipboard& clipboard) { clipboard_ = &clipboard; }
    // Before the page starts. What the interface announces is said only once one is given.
    void useAnnouncer(Announcer& announcer) { announcer_ = &announcer; }
    // Before the page starts: what the last run kept in the folder is loaded, and "Keep History" stores
    // there from now on. Without one nothing is stored.
    void keepHistoryIn(const std::filesystem::path& folder) { session_.keepHistoryIn(folder); }
    // Before the page starts: the currency rates kept in the folder are in force, and fresh ones are
    // kept there. Without one the rates last only for the run.
    void keepRatesIn(const std::filesystem::path& folder) { session_.keepRatesIn(folder); }

    // The "event" operation's handler: the event as the request carried it in, the update's JSON text out.
    // A paste without a text takes the desktop clipboard's: its update follows once the text has come.
    HostReply handleEvent(const nlohmann::ordered_json& event);

    // A key typed before the page has started (the window can take keys before the page listens for
    // them): the model gets it at once, in typing order, and the page's first update shows the outcome.
    // False once the page has started, from then on the page reports keys itself, and for a key the
    // calculator does not read without a focus (Tab, the arrows), which stays the window's.
    bool handleEarlyKey(Key key);

  private:
    // The window's, the clipboard's and the network's part of the effects, then the page's update.
    std::string carryOut(const Effects& effects);
    void carryOutOnHost(const Effects& effects);
    void pasteFromClipboard();
    void onRatesResponse(RatesResponse response);

    WindowControls& window_;
    PageSink sendToPage_;
    InterfaceSession session_;
    RatesClient rates_;
    DesktopClipboard* clipboard_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::vector<std::string> earlyConsole_;  // console lines of keys typed before the page started
    bool started_ = false;
};

}  // namespace vantrel
