// SPDX-License-Identifier: GPL-3.0-or-later
// The currency request against a service that answers as a hostile or broken one would: bodies that are
// huge or inflate enormously, bodies that never end, redirects; and the bridge's one request in flight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalRatesService.h"
#include "host/InterfaceBridge.h"

using vantrel::RatesClient;
using vantrel::RatesResponse;
using vantrel::test::Reply;

namespace {

class HostileRatesService : public vantrel::test::RatesClientTest {};

// Generous bounds: a fault check on a loaded machine, not a benchmark. Read whole, each of these takes
// the process past a gibibyte and the answer well past the time limit.
TEST_F(HostileRatesService, HugeOrInflatingBodiesAreCutOffAtTheLimitWhileTheLoopRuns) {
    for (const Reply reply : {Reply::gzipBomb, Reply::deflateBomb, Reply::brotliBomb, Reply::endlessBody}) {
        service_->reply = reply;
        service_->requests = 0;
        fetch(*std::make_unique<RatesClient>(trustingOptions()));  // builds the service's body first
        RatesClient client(trustingOptions());
        const Measured measured = measuredFetch(client);
        const int which = static_cast<int>(reply);
        EXPECT_FALSE(measured.outcome.ok) << which;
        EXPECT_EQ(measured.outcome.error, "the response is too large") << which;
        EXPECT_LT(measured.seconds, 10.0) << which;
        EXPECT_LT(measured.peakGrowthMiB, 200) << which;
        EXPECT_LT(measured.longestStallSeconds, 2.0) << which;
    }
}

TEST_F(HostileRatesService, TheTimeLimitCoversTheWholeBody) {
    service_->reply = Reply::tricklingBody;
    RatesClient::Options options = trustingOptions();
    options.timeLimit = std::chrono::milliseconds(1000);
    RatesClient client(options);
    const RatesResponse outcome = fetch(client);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "the request timed out after 1 s");
}

TEST_F(HostileRatesService, RedirectsAreFailuresNeverFollowed) {
    for (const Reply reply : {Reply::redirectToHttp, Reply::redirectToOtherHost, Reply::redirectLoop}) {
        service_->reply = reply;
        service_->requests = 0;
        RatesClient client(trustingOptions());
        const RatesResponse outcome = fetch(client);
        EXPECT_FALSE(outcome.ok) << static_cast<int>(reply);
        EXPECT_EQ(outcome.error,
                  "the service redirected the request (status 302); redirects are not followed");
        EXPECT_EQ(service_->requests, 1);
    }
}

// The bridge as the program runs it, against a service that never answers: quick choices of the currency
// category put one request on the service, and the choice after its outcome asks again.
struct NoWindow : vantrel::WindowControls {
    void closeWindow() override {}
    void minimizeWindow() override {}
    void setLogicalSize(int, int) override {}
    bool startWindowDrag() override { return false; }
    void toggleWindowMaximize() override {}
};

TEST_F(HostileRatesService, QuickCurrencyChoicesShareOneRequest) {
    NoWindow window;
    service_->reply = Reply::silence;
    RatesClient::Options options = trustingOptions();
    options.timeLimit = std::chrono::milliseconds(1500);
    std::vector<std::string> pushed;
    vantrel::InterfaceBridge bridge(
        window, [&](std::string_view json) { pushed.emplace_back(json); }, options);
    const auto send = [&bridge](const char* event) {
        bridge.handleEvent(nlohmann::ordered_json::parse(event));
    };
    send(R"({"start": {}})");
    send(R"({"click": {"action": "setMode", "value": "convert"}})");
    for (int i = 0; i < 500; ++i) {
        send(R"({"select": {"box": "category", "item": "currency"}})");
        send(R"({"select": {"box": "category", "item": "length"}})");
        if (i % 50 == 0) spinMainLoop(10);
    }
    spinMainLoop(3000);  // the request reaches the service and times out
    EXPECT_EQ(service_->requests, 1);
    EXPECT_NE(pushed.back().find("Failed to fetch currency rates: the request timed out"), std::string::npos);
    send(R"({"select": {"box": "category", "item": "currency"}})");
    spinMainLoop(300);
    EXPECT_EQ(service_->requests, 2);
}

// The service's error reaches the window with its status, and the rates in force stay, said offline.
TEST_F(HostileRatesService, AServiceErrorIsToldWithItsStatus) {
    NoWindow window;
    service_->reply = Reply::serviceDown;
    std::vector<std::string> pushed;
    vantrel::InterfaceBridge bridge(
        window, [&](std::string_view json) { pushed.emplace_back(json); }, trustingOptions());
    for (const char* event : {R"({"start": {}})", R"({"click": {"action": "setMode", "value": "convert"}})",
                              R"({"select": {"box": "category", "item": "currency"}})"})
        bridge.handleEvent(nlohmann::ordered_json::parse(event));
    ASSERT_TRUE(spinMainLoopUntil([&] { return pushed.size() == 4; }));  // the three events', then the answer's
    EXPECT_EQ(service_->requests, 1);
    const auto update = nlohmann::json::parse(pushed.back());
    EXPECT_EQ(update["changed"]["notice"], "Currency rates not updated: the rates service answered with error 503")
        << update;
    EXPECT_EQ(update["changed"]["convert"]["ratesNote"], "Built-in rates · offline") << update;
}

}  // namespace
