// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/HostRequests.h"
#include "host/PermissionSet.h"
#include "ui/WindowSize.h"

#include <gtest/gtest.h>

#include "tests/TestNames.h"

#include <string>
#include <vector>

using vantrel::HostReply;
using vantrel::HostRequestRouter;
using vantrel::Mode;
using vantrel::PermissionSet;
using vantrel::WindowSize;
using vantrel::windowSizeFor;

namespace {

// The grants built for the window labelled main; the tests read it, and a test that changes grants
// works on a copy.
const PermissionSet kGrants = vantrel::buildPermissionSet("main");

// refusal holds the exact text expected back, or nullptr when the request must be allowed.
struct DecisionCase {
    const char* operation;
    const char* windowLabel;
    const char* pageUri;
    const char* refusal;  // nullptr: allowed
};

class PermissionDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(PermissionDecision, GrantsOnlyTheMainWindowsOwnPages) {
    const DecisionCase& c = GetParam();
    const auto decision = vantrel::decideHostRequest(kGrants, c.operation, {c.windowLabel, c.pageUri});
    if (c.refusal == nullptr) {
        EXPECT_TRUE(decision.allowed) << decision.refusal;
    } else {
        EXPECT_FALSE(decision.allowed);
        EXPECT_EQ(decision.refusal, c.refusal);
    }
}

// Going by these cases, operation names and window labels must match exactly, while the scheme and
// host match without regard to case. Any path, query or fragment passes. A user part, a port, a
// longer host, a missing // or another scheme is refused with the page message.
INSTANTIATE_TEST_SUITE_P(
    Requests, PermissionDecision,
    testing::Values(
        DecisionCase{"closeWindow", "main", "app://vantrel-calc/", nullptr},
        DecisionCase{"minimizeWindow", "main", "app://vantrel-calc/index.html", nullptr},
        DecisionCase{"setLogicalSize", "main", "app://vantrel-calc/", nullptr},
        DecisionCase{"startWindowDrag", "main", "app://vantrel-calc/", nullptr},
        DecisionCase{"toggleWindowMaximize", "main", "app://vantrel-calc/", nullptr},
        DecisionCase{"event", "main", "app://vantrel-calc/?q#f", nullptr},
        DecisionCase{"closeWindow", "main", "APP://Vantrel-Calc/", nullptr},  // case-insensitive
        DecisionCase{"setTitle", "main", "app://vantrel-calc/", "operation setTitle not found"},
        DecisionCase{"CloseWindow", "main", "app://vantrel-calc/", "operation CloseWindow not found"},
        DecisionCase{"", "main", "app://vantrel-calc/", "operation  not found"},
        DecisionCase{"closeWindow", "other", "app://vantrel-calc/", "closeWindow not allowed on this window"},
        DecisionCase{"closeWindow", "Main", "app://vantrel-calc/", "closeWindow not allowed on this window"},
        DecisionCase{"closeWindow", "main", "https://vantrel-calc/",
                     "closeWindow not allowed from this page"},
        DecisionCase{"closeWindow", "main", "app://elsewhere/", "closeWindow not allowed from this page"},
        DecisionCase{"closeWindow", "main", "app://vantrel-calc.example/",
                     "closeWindow not allowed from this page"},
        DecisionCase{"closeWindow", "main", "app://evil@vantrel-calc/",
                     "closeWindow not allowed from this page"},
        DecisionCase{"closeWindow", "main", "app://vantrel-calc:80/",
                     "closeWindow not allowed from this page"},
        DecisionCase{"closeWindow", "main", "app:vantrel-calc/", "closeWindow not allowed from this page"},
        DecisionCase{"closeWindow", "main", "about:blank", "closeWindow not allowed from this page"},
        DecisionCase{"closeWindow", "main", "file:///index.html", "closeWindow not allowed from this page"},
        DecisionCase{"closeWindow", "main", "", "closeWindow not allowed from this page"}),
    NAME_CASES_BY(c.operation, c.windowLabel, c.pageUri));

// Unlike an unknown operation, a known operation that has lost its grant gets "<op> not allowed"
// with no window or page wording. The grants that remain still pass.
TEST(PermissionSet, AnOperationWithoutAGrantIsRefused) {
    PermissionSet partial = kGrants;
    std::erase_if(partial.grants,
                  [](const auto& g) { return g.operation == vantrel::HostOperation::closeWindow; });
    const auto decision = vantrel::decideHostRequest(partial, "closeWindow", {"main", "app://vantrel-calc/"});
    EXPECT_FALSE(decision.allowed);
    EXPECT_EQ(decision.refusal, "closeWindow not allowed");
    EXPECT_TRUE(
        vantrel::decideHostRequest(partial, "minimizeWindow", {"main", "app://vantrel-calc/"}).allowed);
}

// Records what the router asked of the window.
class RecordingWindow : public vantrel::WindowControls {
  public:
    std::vector<std::string> calls;
    // This is what startWindowDrag returns; false stands for a window with no pointer press to
    // move with.
    bool pressUnderWay = true;

    void closeWindow() override { calls.push_back("close"); }
    void minimizeWindow() override { calls.push_back("minimize"); }
    void setLogicalSize(int width, int height) override {
        calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }
    // The call is recorded even when it fails, so a failed drag still shows up in calls.
    bool startWindowDrag() override {
        calls.push_back("drag");
        return pressUnderWay;
    }
    void toggleWindowMaximize() override { calls.push_back("maximize"); }
};

// An origin that passes both the window and the page check.
constexpr vantrel::HostRequestOrigin kOwnPage{"main", "app://vantrel-calc/"};

// expectedCall is nullptr when the window must not be touched; a successful window operation
// replies with the text "null".
struct RouteCase {
    const char* message;
    const char* expectedCall;  // nullptr: the window is not touched
    bool ok;
    const char* replyText;
};

class RouteRequest : public testing::TestWithParam<RouteCase> {};

// Each message gets a fresh window and router, so calls holds at most the one call this message
// caused.
TEST_P(RouteRequest, ChecksThenCarriesOutOnTheWindow) {
    const RouteCase& c = GetParam();
    RecordingWindow window;
    HostRequestRouter router(kGrants, window);
    const HostReply reply = router.handle(kOwnPage, c.message);
    EXPECT_EQ(reply.ok, c.ok);
    EXPECT_EQ(reply.text, c.replyText);
    if (c.expectedCall == nullptr) {
        EXPECT_TRUE(window.calls.empty());
    } else {
        EXPECT_EQ(window.calls, std::vector<std::string>{c.expectedCall});
    }
}

// Every rejected size gets this same text, whatever was wrong with the arguments.
constexpr const char* kSizeError = "setLogicalSize needs a width and a height";

// Sizes are rounded, so 299.6x520.4 becomes 300x520. 920x780 is accepted while 921 wide or 781
// high is refused. An event with no handler installed is refused without touching the window.
INSTANTIATE_TEST_SUITE_P(
    Messages, RouteRequest,
    testing::Values(
        RouteCase{R"({"op":"closeWindow"})", "close", true, "null"},
        RouteCase{R"({"op":"minimizeWindow","args":{}})", "minimize", true, "null"},
        RouteCase{R"({"op":"toggleWindowMaximize","args":null})", "maximize", true, "null"},
        RouteCase{R"({"op":"startWindowDrag"})", "drag", true, "null"},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":300,"height":520}})", "size 300x520", true,
                  "null"},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":299.6,"height":520.4}})", "size 300x520", true,
                  "null"},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":920,"height":780}})", "size 920x780", true,
                  "null"},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":921,"height":520}})", nullptr, false, kSizeError},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":300,"height":781}})", nullptr, false, kSizeError},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":16384,"height":16384}})", nullptr, false,
                  kSizeError},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":0,"height":520}})", nullptr, false, kSizeError},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":-300,"height":520}})", nullptr, false,
                  kSizeError},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":1e12,"height":520}})", nullptr, false,
                  kSizeError},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":"300","height":520}})", nullptr, false,
                  kSizeError},
        RouteCase{R"({"op":"setLogicalSize","args":{"width":300}})", nullptr, false, kSizeError},
        RouteCase{R"({"op":"setLogicalSize","args":[300,520]})", nullptr, false, kSizeError},
        RouteCase{R"({"op":"setLogicalSize"})", nullptr, false, kSizeError},
        RouteCase{R"({"op":"setTitle","args":{"title":"x"}})", nullptr, false,
                  "operation setTitle not found"},
        RouteCase{R"({"op":"event","args":{}})", nullptr, false, "the interface model is not available"},
        RouteCase{"closeWindow", nullptr, false, "malformed request"},
        RouteCase{R"(["closeWindow"])", nullptr, false, "malformed request"},
        RouteCase{R"({"args":{}})", nullptr, false, "malformed request"},
        RouteCase{R"({"op":7})", nullptr, false, "malformed request"},
        RouteCase{"", nullptr, false, "malformed request"}),
    NAME_CASES_BY(c.message));

// windowSizeFor must stay within the router's limits for every mode, with History both open and
// closed; otherwise the interface's own resize requests would be refused.
TEST(HostRequestRouter, EverySizeTheInterfaceAsksForIsAllowed) {
    for (const Mode mode : {Mode::Basic, Mode::Scientific, Mode::Programmer, Mode::Graphing, Mode::Convert}) {
        for (const bool historyOpen : {false, true}) {
            const WindowSize size = windowSizeFor(mode, historyOpen);
            EXPECT_LE(size.width, HostRequestRouter::kMaxLogicalWidth);
            EXPECT_LE(size.height, HostRequestRouter::kMaxLogicalHeight);
        }
    }
}

// Page script can send any text: huge or deeply nested requests are refused before they are read, and
// the refusal never echoes what was sent.
TEST(HostRequestRouter, OversizedRequestsAreRefusedUnread) {
    RecordingWindow window;
    HostRequestRouter router(kGrants, window);
    bool eventReached = false;
    router.setInterfaceEventHandler([&](const nlohmann::ordered_json&) {
        eventReached = true;
        return HostReply{true, "{}"};
    });
    // Wraps depth empty nested arrays after the given prefix and closes the object; for example, a
    // prefix of {"op": with depth 2 gives {"op":[[]]}.
    const auto nested = [](const char* before, std::size_t depth) {
        return before + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // 30,000 levels stay under the byte limit, so only depth can refuse them. hugeAndDeep is
    // expected to be refused as too large, which shows size is judged before depth.
    const std::string deepArgs = nested(R"({"op":"event","args":)", 30'000);  // under the size limit
    const std::string deepOp = nested(R"({"op":)", 30'000);
    const std::string hugeAndDeep = nested(R"({"op":"event","args":)", 100'000);
    // The name fits under the byte limit, yet the refusal leaves the name out, unlike the short
    // "operation setTitle not found".
    const std::string longName(HostRequestRouter::kMaxRequestBytes - 100, 'x');
    struct Case {
        std::string message;
        const char* refusal;
    };
    // 1 << 20 spaces, about 1 MiB, around an allowed operation: size alone refuses it, and the
    // window stays untouched.
    const std::string padded = R"({"op":"closeWindow","pad":")" + std::string(1 << 20, ' ') + R"("})";
    const std::string named = R"({"op":")" + longName + R"("})";
    for (const Case& c : {Case{deepArgs, "request nested too deeply"},
                          Case{deepOp, "request nested too deeply"}, Case{padded, "request too large"},
                          Case{hugeAndDeep, "request too large"}, Case{named, "operation not found"}}) {
        const HostReply reply = router.handle(kOwnPage, c.message);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.text, c.refusal);
    }
    // No refused request reaches the event handler or the window.
    EXPECT_FALSE(eventReached);
    EXPECT_TRUE(window.calls.empty());
    // The router still answers afterwards.
    EXPECT_TRUE(router.handle(kOwnPage, R"({"op":"closeWindow"})").ok);
}

// A foreign page and a foreign window label are both refused before any window call.
TEST(HostRequestRouter, RefusedRequestsNeverReachTheWindow) {
    RecordingWindow window;
    HostRequestRouter router(kGrants, window);
    EXPECT_FALSE(router.handle({"main", "https://example.invalid/"}, R"({"op":"closeWindow"})").ok);
    EXPECT_FALSE(router.handle({"other", "app://vantrel-calc/"}, R"({"op":"closeWindow"})").ok);
    EXPECT_TRUE(window.calls.empty());
}

// A drag the window cannot start becomes a failed reply with its own text, not "null".
TEST(HostRequestRouter, AMoveWithoutAPressUnderWayFails) {
    RecordingWindow window;
    window.pressUnderWay = false;
    HostRequestRouter router(kGrants, window);
    const HostReply reply = router.handle(kOwnPage, R"({"op":"startWindowDrag"})");
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.text, "no pointer press to move the window with");
}

// The handler gets the args as ordered JSON, so dumping them repeats the members in the order
// sent. Its reply text passes through unchanged, and an event from a foreign page is refused
// without reaching it.
TEST(HostRequestRouter, EventsReachTheInterfaceWithTheirMembersInOrder) {
    RecordingWindow window;
    HostRequestRouter router(kGrants, window);
    std::string received;
    router.setInterfaceEventHandler([&](const nlohmann::ordered_json& args) {
        received = args.dump();
        return HostReply{true, R"({"display":"7"})"};
    });
    const HostReply reply =
        router.handle(kOwnPage, R"({"op":"event","args":{"type":"click","action":"append","value":"7"}})");
    EXPECT_TRUE(reply.ok);
    EXPECT_EQ(reply.text, R"({"display":"7"})");
    EXPECT_EQ(received, R"({"type":"click","action":"append","value":"7"})");
    EXPECT_FALSE(router.handle({"main", "https://example.invalid/"}, R"({"op":"event","args":{}})").ok);
    EXPECT_TRUE(window.calls.empty());
}

}  // namespace
