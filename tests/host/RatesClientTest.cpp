// SPDX-License-Identifier: GPL-3.0-or-later
// The currency request against a local HTTPS server on 127.0.0.1 with a throw-away certificate made for
// the run; nothing leaves the machine.
#include "host/RatesClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LocalRatesService.h"

using vantrel::RatesClient;
using vantrel::RatesResponse;
using vantrel::test::LocalRatesService;
using vantrel::test::RatesClientTest;
using vantrel::test::Reply;

namespace {

// Beyond the response itself, this checks what the local service saw: exactly one GET of
// /latest?from=USD that carried no User-Agent, no Content-Type and no body.
TEST_F(RatesClientTest, OneGetOfLatestFromUsdWithNothingOfItsOwn) {
    RatesClient client(trustingOptions());
    const RatesResponse outcome = fetch(client);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(outcome.httpStatus, 200);
    EXPECT_EQ(outcome.body, LocalRatesService::kRatesBody);
    EXPECT_EQ(service_->requests, 1);
    EXPECT_EQ(service_->seen.method, "GET");
    EXPECT_EQ(service_->seen.path, "/latest");
    EXPECT_EQ(service_->seen.query, "from=USD");
    EXPECT_EQ(service_->seen.userAgent, "");
    EXPECT_EQ(service_->seen.contentType, "");
    EXPECT_EQ(service_->seen.bodyLength, 0);
}

// ok means only that an HTTP answer arrived. A 503 and a non-JSON 200 both come back ok, with
// their status and their body text unparsed.
TEST_F(RatesClientTest, AnyResponseIsHandedOnWithItsStatusAndBodyAsText) {
    struct Case {
        Reply reply;
        int status;
        const char* body;
    };
    for (const Case& c : {Case{Reply::serviceDown, 503, R"({"message":"service unavailable"})"},
                          Case{Reply::notJson, 200, "<html>not json</html>"}}) {
        service_->reply = c.reply;
        RatesClient client(trustingOptions());
        const RatesResponse outcome = fetch(client);
        EXPECT_TRUE(outcome.ok) << outcome.error;
        EXPECT_EQ(outcome.httpStatus, c.status);
        EXPECT_EQ(outcome.body, c.body);
    }
}

// With Reply::silence the request reaches the service (requests is 1) but gets no answer. The
// error message quotes the configured limit in milliseconds, here 1500.
TEST_F(RatesClientTest, ASilentServiceEndsInATimeOut) {
    service_->reply = Reply::silence;
    RatesClient::Options options = trustingOptions();
    // Long enough for the handshake to finish on a loaded machine, so the time-out meets a silent service
    // that has read the request rather than one still shaking hands.
    options.timeLimit = std::chrono::milliseconds(1500);
    RatesClient client(options);
    const RatesResponse outcome = fetch(client);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "the request timed out after 1500 ms");
    EXPECT_EQ(service_->requests, 1);
}

// Without the run's certificate file, the handshake fails before the service counts any request,
// so requests stays 0 and the failure is an error rather than a status.
TEST_F(RatesClientTest, AnUntrustedCertificateIsAFailureNotAResponse) {
    RatesClient::Options options = trustingOptions();
    options.trustedCertificatesFile.clear();  // the system's anchors, as the shipped program uses
    RatesClient client(options);
    const RatesResponse outcome = fetch(client);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(service_->requests, 0);
}

// A closed local port, an unparseable address, an empty base and a certificate file that does not
// exist each end with ok false.
TEST_F(RatesClientTest, UnreachableOrUnusableAddressesAreFailures) {
    for (const char* base : {"https://127.0.0.1:1", "not a url", ""}) {
        RatesClient::Options options = trustingOptions();
        options.baseUrl = base;
        RatesClient client(options);
        const RatesResponse outcome = fetch(client);
        EXPECT_FALSE(outcome.ok) << base;
        EXPECT_FALSE(outcome.error.empty()) << base;
    }
    RatesClient::Options options = trustingOptions();
    options.trustedCertificatesFile = directory_ + "/missing.pem";
    RatesClient client(options);
    EXPECT_FALSE(fetch(client).ok);
}

// Both clients are destroyed at the end of the inner scope: one while its request waits on a
// silent service, and one whose failure is still queued. Spinning the loop for 200 ms afterwards
// must run neither callback.
TEST_F(RatesClientTest, AClientGoneBeforeTheAnswerNeverCallsBack) {
    service_->reply = Reply::silence;
    int callbacks = 0;
    {
        RatesClient client(trustingOptions());
        client.fetchLatest([&](RatesResponse) { ++callbacks; });
        // Waiting until the service has counted the request makes sure the first client is
        // destroyed in the middle of a request and not before sending it.
        ASSERT_TRUE(spinMainLoopUntil([&] { return service_->requests == 1; }));  // the request is there
        RatesClient::Options unusable;
        unusable.baseUrl = "not a url";
        RatesClient failing(unusable);
        failing.fetchLatest([&](RatesResponse) { ++callbacks; });  // its failure is still queued
    }
    spinMainLoop(200);
    EXPECT_EQ(service_->requests, 1);
    EXPECT_EQ(callbacks, 0);
}

// The failure is not reported from inside fetchLatest; it arrives only once the main loop runs.
// The message quotes the whole request address, which is the base plus "/latest?from=USD".
TEST_F(RatesClientTest, EvenAnImmediateFailureArrivesLaterThroughTheMainLoop) {
    RatesClient::Options options;
    options.baseUrl = "not a url";
    RatesClient client(options);
    std::optional<RatesResponse> outcome;
    client.fetchLatest([&](RatesResponse o) { outcome = std::move(o); });
    EXPECT_FALSE(outcome.has_value());
    spinMainLoop(50);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->error, "invalid service address: not a url/latest?from=USD");
}

TEST(RatesClientAddress, AppendsThePathToTheBaseAddress) {
    RatesClient::Options options;
    options.baseUrl = "https://rates.example/";
    EXPECT_EQ(RatesClient(options).requestUri(), "https://rates.example/latest?from=USD");
    EXPECT_EQ(RatesClient().requestUri(), vantrel::defaultRatesBase() + "/latest?from=USD");
    EXPECT_EQ(vantrel::defaultRatesBase().rfind("https://", 0), 0u);
}

}  // namespace
