// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/InterfaceBridge.h"

#include "ui/EventJson.h"
#include "ui/KeyTable.h"
#include "ui/Overloaded.h"
#include "ui/Snapshot.h"

namespace vantrel {

InterfaceBridge::InterfaceBridge(WindowControls& window, PageSink sendToPage, RatesClient::Options rates)
    : window_(window),
      sendToPage_(std::move(sendToPage)),
      session_(rates.baseUrl),
      rates_(std::move(rates)) {}

HostReply InterfaceBridge::handleEvent(const nlohmann::ordered_json& eventJson) {
    auto parsed = readEvent(eventJson);
    if (const auto* error = std::get_if<std::string>(&parsed)) return {false, *error};
    const Event& event = std::get<Event>(parsed);
    // Rates outcomes come from the host's own request, never from the page.
    if (std::holds_alternative<RatesOutcome>(event)) return {false, "rates outcomes are not page events"};
    if (std::holds_alternative<ClockSet>(event)) return {false, "the clock is the host's to read"};
    if (std::holds_alternative<PageStart>(event)) {
        session_.restartPage();  // a (re)loaded page knows nothing yet: send it everything
    } else if (!started_) {
        return {false, "the interface has not started"};
    }
    started_ = true;
    if (const auto* paste = std::get_if<Paste>(&event); paste && !paste->text) pasteFromClipboard();
    Effects effects = session_.handle(event);
    // What the early keys wrote to the console (the store's loading among it) goes with the first update.
    effects.console.insert(effects.console.begin(), earlyConsole_.begin(), earlyConsole_.end());
    earlyConsole_.clear();
    std::string update = carryOut(std::move(effects));
    sendToPage_(update);
    return {true, std::move(update)};
}

void InterfaceBridge::pasteFromClipboard() {
    if (!clipboard_) return;
    clipboard_->requestText([this](std::optional<std::string> text) {
        if (!text) return;  // nothing that is text: nothing to paste
        sendToPage_(carryOut(session_.handle(Paste{std::move(*text)})));
    });
}

bool InterfaceBridge::handleEarlyKey(Key key) {
    if (started_ || !readsWithoutFocus(key)) return false;
    // The model's start is idempotent: the page's own start later changes nothing more. No update is
    // made for a key, since the page's start is answered with everything; its console lines wait for it.
    for (const Event& event : {Event{PageStart{}}, Event{KeyPress{key, std::nullopt}}}) {
        Effects effects = session_.handle(event);
        carryOutOnHost(effects);
        earlyConsole_.insert(earlyConsole_.end(), effects.console.begin(), effects.console.end());
    }
    return true;
}

std::string InterfaceBridge::carryOut(const Effects& effects) {
    carryOutOnHost(effects);
    // Console lines travel with the update: the page writes them to its own console.
    return jsonLine(session_.pageUpdate(effects));
}

void InterfaceBridge::carryOutOnHost(const Effects& effects) {
    for (const WindowRequest& request : effects.window) {
        std::visit(
            Overloaded{
                [this](const SetLogicalSize& size) { window_.setLogicalSize(size.width, size.height); },
                [this](const CloseWindow&) { window_.closeWindow(); },
                [this](const MinimizeWindow&) { window_.minimizeWindow(); },
            },
            request);
    }
    if (effects.clipboard && clipboard_) clipboard_->setText(*effects.clipboard);
    if (effects.announcement && announcer_) announcer_->announce(*effects.announcement);
    if (effects.ratesRequest)
        rates_.fetchLatest([this](RatesResponse response) { onRatesResponse(std::move(response)); });
}

void InterfaceBridge::onRatesResponse(RatesResponse response) {
    // The body is moved, never copied: it can be up to the client's limit.
    const vantrel::RatesOutcome outcome =
        response.ok ? vantrel::RatesOutcome{std::move(response.body), {}, response.httpStatus}
                    : vantrel::RatesOutcome{std::nullopt, std::move(response.error)};
    sendToPage_(carryOut(session_.handle(outcome)));
}

}  // namespace vantrel
