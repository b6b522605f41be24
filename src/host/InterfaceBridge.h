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
// The page first sends {"start": {}} once its layout is complete; the answer is the first, full
// update. Every later event is answered with the update it caused; a currency response arrives on
// its own later and is pushed to the page. Updates carry a sequence number ("seq") so the page can
// apply answers and pushes in the order they were made.
class InterfaceBridge {
public:
    using PageSink = std::function<void(std::string_view json)>;

    InterfaceBridge(WindowControls& window, PageSink sendToPage, RatesClient::Options rates = {});

    // The "event" operation's handler: the event's JSON text in, the update's JSON text out.
    HostReply handleEvent(std::string_view eventJson);

private:
    std::string carryOut(const Effects& effects);
    void onRatesResponse(const RatesResponse& response);

    WindowControls& window_;
    PageSink sendToPage_;
    CalculatorModel model_;
    SnapshotStream stream_;
    RatesClient rates_;
    std::uint64_t sequence_ = 0;
    bool started_ = false;
};

}  // namespace vantrel
