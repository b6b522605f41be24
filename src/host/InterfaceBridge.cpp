// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/InterfaceBridge.h"

#include "ui/EventJson.h"
#include "ui/Overloaded.h"
#include "ui/Snapshot.h"

namespace vantrel {

InterfaceBridge::InterfaceBridge(WindowControls& window, PageSink sendToPage, RatesClient::Options rates)
    : window_(window), sendToPage_(std::move(sendToPage)), model_(rates.baseUrl), rates_(std::move(rates)) {}

void InterfaceBridge::keepHistoryIn(HistoryStore& store) {
    store_ = &store;
    auto loaded = store.load();
    model_.restoreKept(loaded.keepHistory, loaded.session);
    storeLines_ = std::move(loaded.console);  // they go with the first update
}

HostReply InterfaceBridge::handleEvent(std::string_view eventJson) {
    auto parsed = parseEvent(eventJson);
    if (const auto* error = std::get_if<std::string>(&parsed)) return {false, *error};
    const Event& event = std::get<Event>(parsed);
    // Rates outcomes come from the host's own request, never from the page.
    if (std::holds_alternative<RatesOutcome>(event)) return {false, "rates outcomes are not page events"};
    if (std::holds_alternative<PageStart>(event)) {
        stream_ = SnapshotStream{};  // a (re)loaded page knows nothing yet: send it everything
    } else if (!started_) {
        return {false, "the interface has not started"};
    }
    started_ = true;
    if (const auto* paste = std::get_if<Paste>(&event); paste && !paste->text) pasteFromClipboard();
    std::string update = carryOut(model_.handle(event));
    sendToPage_(update);
    return {true, std::move(update)};
}

void InterfaceBridge::pasteFromClipboard() {
    if (!clipboard_) return;
    clipboard_->requestText([this](std::optional<std::string> text) {
        if (!text) return;  // nothing that is text: nothing to paste
        sendToPage_(carryOut(model_.handle(Paste{std::move(*text)})));
    });
}

bool InterfaceBridge::handleEarlyKey(std::string_view key) {
    if (started_) return false;
    // The model's start is idempotent: the page's own start later changes nothing more. Each key's
    // update is dropped, since the page's start is answered with everything.
    carryOut(model_.handle(PageStart{}));
    carryOut(model_.handle(KeyPress{std::string(key), std::nullopt}));
    return true;
}

std::string InterfaceBridge::carryOut(Effects effects) {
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
    if (effects.store && store_) {
        auto lines = store_->apply(effects.store->keepHistory, effects.store->session);
        storeLines_.insert(storeLines_.end(), lines.begin(), lines.end());
    }
    effects.console.insert(effects.console.end(), storeLines_.begin(), storeLines_.end());
    storeLines_.clear();
    if (effects.ratesRequest)
        rates_.fetchLatest([this](RatesResponse response) { onRatesResponse(std::move(response)); });

    // Console lines travel with the update: the page writes them to its own console.
    return jsonLine(stream_.next(model_, effects));
}

void InterfaceBridge::onRatesResponse(RatesResponse response) {
    // The body is moved, never copied: it can be up to the client's limit.
    const vantrel::RatesOutcome outcome =
        response.ok ? vantrel::RatesOutcome{std::move(response.body), {}}
                    : vantrel::RatesOutcome{std::nullopt, std::move(response.error)};
    sendToPage_(carryOut(model_.handle(outcome)));
}

}  // namespace vantrel
