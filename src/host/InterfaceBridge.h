#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/HostRequests.h"
#include "host/RatesClient.h"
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

    // The "event" operation's handler: the event's JSON text in, the update's JSON text out.
    HostReply handleEvent(std::string_view eventJson);

    // A key typed before the page has started (the window can take keys before the page listens for
    // them): the model gets it at once, in typing order, and the page's first update shows the outcome.
    // False once the page has started: from then on the page reports keys itself.
    bool handleEarlyKey(std::string_view key);

  private:
    std::string carryOut(const Effects& effects);
    void onRatesResponse(RatesResponse response);

    WindowControls& window_;
    PageSink sendToPage_;
    CalculatorModel model_;
    SnapshotStream stream_;
    RatesClient rates_;
    bool started_ = false;
};

}  // namespace vantrel
