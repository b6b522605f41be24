// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/DesktopClipboard.h"
#include "host/HostRequests.h"
#include "host/RatesClient.h"
#include "store/HistoryStore.h"
#include "ui/CalculatorModel.h"
#include "ui/SnapshotStream.h"

namespace vantrel {

// Joins the page to the interface model: page events in, updates out, and the model's effects
// carried out on the window and the network. Everything runs on the main loop's thread.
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
    // Before the page starts: what the last run kept is loaded into the model, and "Keep History" stores
    // in this store from now on. Without one nothing is stored.
    void keepHistoryIn(HistoryStore& store);

    // The "event" operation's handler: the event's JSON text in, the update's JSON text out.
    // A paste without a text takes the desktop clipboard's: its update follows once the text has come.
    HostReply handleEvent(std::string_view eventJson);

    // A key typed before the page has started (the window can take keys before the page listens for
    // them): the model gets it at once, in typing order, and the page's first update shows the outcome.
    // False once the page has started: from then on the page reports keys itself.
    bool handleEarlyKey(std::string_view key);

  private:
    std::string carryOut(Effects effects);
    void pasteFromClipboard();
    void onRatesResponse(RatesResponse response);

    WindowControls& window_;
    PageSink sendToPage_;
    CalculatorModel model_;
    SnapshotStream stream_;
    RatesClient rates_;
    DesktopClipboard* clipboard_ = nullptr;
    HistoryStore* store_ = nullptr;
    std::vector<std::string> storeLines_;  // the store's console lines not yet sent
    bool started_ = false;
};

}  // namespace vantrel
