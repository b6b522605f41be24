// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge between page and model: what the page may send, and what reaches the window and the page.
#include "host/InterfaceBridge.h"

#include "host/HostRequests.h"
#include "host/PermissionSet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

struct RecordingWindow : WindowControls {
    std::vector<std::string> calls;
    void closeWindow() override { calls.push_back("close"); }
    void minimizeWindow() override { calls.push_back("minimize"); }
    void setLogicalSize(int width, int height) override {
        calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }
    bool startWindowDrag() override { return false; }
    void toggleWindowMaximize() override {}
};

struct FakeClipboard : DesktopClipboard {
    std::optional<std::string> text;
    std::vector<TextReceiver> waiting;  // the desktop answers later
    void setText(const std::string& t) override { text = t; }
    void requestText(TextReceiver receive) override { waiting.push_back(std::move(receive)); }
};

struct RecordingAnnouncer : Announcer {
    std::vector<std::string> said;
    void announce(std::string_view text) override { said.emplace_back(text); }
};

// Events reach the bridge as the page sends them: an "event" request through the host's router.
struct Bridge {
    RecordingWindow window;
    std::vector<std::string> pushed;
    InterfaceBridge bridge{window, [this](std::string_view json) { pushed.emplace_back(json); },
                           RatesClient::Options{"https://127.0.0.1:9", std::chrono::milliseconds(100), ""}};
    PermissionSet permissions = buildPermissionSet("main");
    HostRequestRouter router{permissions, window};

    Bridge() {
        router.setInterfaceEventHandler(
            [this](const nlohmann::ordered_json& e) { return bridge.handleEvent(e); });
    }
    HostReply send(const std::string& event) {
        return router.handle({"main", "app://vantrel-calc/"}, R"({"op": "event", "args": )" + event + "}");
    }
};

}  // namespace

TEST(InterfaceBridge, StartsOnThePageSignalThenCarriesOutEffects) {
    Bridge b;
    EXPECT_FALSE(b.send(R"({"key": "7"})").ok);  // nothing before the page is ready

    const HostReply started = b.send(R"({"start": {}})");
    ASSERT_TRUE(started.ok);
    EXPECT_EQ(b.window.calls, std::vector<std::string>{"size 300x520"});
    ASSERT_EQ(b.pushed.size(), 1u);
    EXPECT_EQ(b.pushed[0], started.text);  // the page draws what is pushed; the answer is the same update
    EXPECT_EQ(nlohmann::json::parse(started.text)["changed"]["display"], "0");

    const HostReply key = b.send(R"({"key": "7"})");
    ASSERT_TRUE(key.ok);
    EXPECT_EQ(nlohmann::json::parse(key.text)["changed"]["display"], "7");

    b.send(R"({"click": {"action": "toggleMinimize"}})");
    b.send(R"({"click": {"action": "closeApp"}})");
    EXPECT_EQ(b.window.calls, (std::vector<std::string>{"size 300x520", "minimize", "close"}));
}

TEST(InterfaceBridge, KeysTypedBeforeThePageStartsAreKeptInOrder) {
    Bridge b;
    for (const Key key : {Key::typing(U'1'), Key::typing(U'2'), Key::typing(U'+'), Key::typing(U'3'),
                          Key(NamedKey::Enter), Key::typing(U'*'), Key::typing(U'2')})
        EXPECT_TRUE(b.bridge.handleEarlyKey(key)) << keyName(key);
    // Tab and the arrows do nothing without a focus: they stay the window's, to move the focus.
    EXPECT_FALSE(b.bridge.handleEarlyKey(NamedKey::Tab));
    EXPECT_FALSE(b.bridge.handleEarlyKey(NamedKey::Down));
    EXPECT_TRUE(b.pushed.empty());  // nothing goes to a page that does not listen yet
    EXPECT_EQ(b.window.calls, std::vector<std::string>{"size 300x520"});

    const auto started = nlohmann::json::parse(b.send(R"({"start": {}})").text);
    EXPECT_EQ(started["changed"]["display"], "15×2");
    EXPECT_EQ(b.window.calls, std::vector<std::string>{"size 300x520"});  // set up once, not again

    // From now on the page reports keys itself, after everything typed before.
    EXPECT_FALSE(b.bridge.handleEarlyKey(Key::typing(U'4')));
    EXPECT_EQ(nlohmann::json::parse(b.send(R"({"key": "Enter"})").text)["changed"]["display"], "30");
}

TEST(InterfaceBridge, RefusesWhatIsNotAPageEvent) {
    Bridge b;
    b.send(R"({"start": {}})");
    const auto nested = [](int depth) {  // an object holding arrays, depth levels in all
        return R"({"teleport": )" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    struct Case {
        std::string event;
        const char* refusal;
    };
    for (const Case& c :
         {Case{R"({"rates": {"body": "{\"rates\": {\"EUR\": 1}}"}})", "rates outcomes are not page events"},
          Case{"not json", "malformed request"}, Case{R"({"teleport": 1})", "unknown event"},
          Case{"[1]", "an event must be a JSON object"}, Case{nested(16), "unknown event"},
          Case{nested(17), "nested too deeply"}}) {
        const HostReply reply = b.send(c.event);
        EXPECT_FALSE(reply.ok) << c.event;
        EXPECT_EQ(reply.text, c.refusal) << c.event;
    }
    EXPECT_EQ(b.pushed.size(), 1u);  // only the start-up update
}

TEST(InterfaceBridge, AReloadedPageGetsEverythingAgain) {
    Bridge b;
    b.send(R"({"start": {}})");
    b.send(R"({"key": "5"})");
    const auto again = nlohmann::json::parse(b.send(R"({"start": {}})").text);
    EXPECT_EQ(again["changed"]["display"], "5");
    EXPECT_TRUE(again["changed"].contains("prog"));
    EXPECT_EQ(b.window.calls, std::vector<std::string>{"size 300x520"});  // set up only once
}

TEST(InterfaceBridge, OverlongTextsAreRefusedWithoutBeingRepeated) {
    Bridge b;
    b.send(R"({"start": {}})");
    const std::string word(65, 'x');
    const std::string longText(4097, '1');
    for (const std::string& event : {
             R"({"click": {"action": ")" + word + R"("}})",
             R"({"click": {"action": "append", "value": ")" + word + R"("}})",
             R"({"key": ")" + word + R"("})",
             R"({"focus": ")" + word + R"("})",
             R"({"edit": {"field": "graphEqRight", "text": ")" + longText + R"("}})",
             R"({"select": {"box": ")" + word + R"("}})",
             R"({"select": {"box": "from", "item": ")" + word + R"("}})",
             R"({"paste": {"text": ")" + std::string(4 * 10'000 + 65, '1') + R"("}})",
         }) {
        const HostReply reply = b.send(event);
        EXPECT_FALSE(reply.ok) << event.substr(0, 40);
        EXPECT_LT(reply.text.size(), 64u) << reply.text;
    }
    EXPECT_EQ(b.pushed.size(), 1u);  // nothing changed
    EXPECT_TRUE(
        b.send(R"({"edit": {"field": "graphEqRight", "text": ")" + std::string(4096, '1') + R"("}})").ok);
}

TEST(InterfaceBridge, CopyAndPasteGoThroughTheDesktopClipboard) {
    Bridge b;
    FakeClipboard clipboard;
    b.bridge.useClipboard(clipboard);
    b.send(R"({"start": {}})");
    b.send(R"({"click": {"action": "append", "value": "42"}})");
    b.send(R"({"copy": {}})");
    EXPECT_EQ(clipboard.text, "42");

    // Ctrl+V sends a paste without a text: the clipboard's text is typed once the desktop gives it.
    b.send(R"({"click": {"action": "clearAll"}})");
    ASSERT_TRUE(b.send(R"({"paste": {}})").ok);
    ASSERT_EQ(clipboard.waiting.size(), 1u);
    const std::size_t pushedBefore = b.pushed.size();
    clipboard.waiting[0]("12×3");
    ASSERT_EQ(b.pushed.size(), pushedBefore + 1);
    EXPECT_EQ(nlohmann::json::parse(b.pushed.back())["changed"]["display"], "12×3");
    clipboard.waiting[0](std::nullopt);  // a clipboard without text pastes nothing
    EXPECT_EQ(b.pushed.size(), pushedBefore + 1);
}

TEST(InterfaceBridge, KeepHistoryStoresWhatChangedAndLoadsItAtTheNextStart) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "bridge_state";
    std::filesystem::remove_all(folder);
    {
        Bridge b;
        b.bridge.keepHistoryIn(folder);
        b.send(R"({"start": {}})");
        b.send(R"({"click": {"action": "toggleKeepHistory"}})");
        b.send(R"({"click": {"action": "append", "value": "7*6"}})");
        b.send(R"({"click": {"action": "calculate"}})");
    }
    Bridge b;
    b.bridge.keepHistoryIn(folder);
    const auto started = nlohmann::json::parse(b.send(R"({"start": {}})").text);
    EXPECT_EQ(started["changed"]["keepHistory"], true);
    EXPECT_EQ(started["historyEdit"]["insert"], nlohmann::json::array({"7×6 = 42"}));

    // A folder that cannot be written gives a console line and the calculator goes on.
    std::filesystem::remove_all(folder);
    std::ofstream(folder.string()) << "a file where the folder should be";
    const auto update = nlohmann::json::parse(b.send(R"({"click": {"action": "calculate"}})").text);
    EXPECT_EQ(update["effects"]["console"].size(), 1u) << update["effects"];
    std::filesystem::remove(folder);
}

// What the store says while loading reaches the page's console even when keys came before the page.
TEST(InterfaceBridge, TheFirstUpdateCarriesTheConsoleLinesOfEarlyKeys) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "bridge_bad_state";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "history.json") << "not a kept history";
    Bridge b;
    b.bridge.keepHistoryIn(folder);
    EXPECT_TRUE(b.bridge.handleEarlyKey(Key::typing(U'7')));
    const auto started = nlohmann::json::parse(b.send(R"({"start": {}})").text);
    EXPECT_EQ(started["changed"]["display"], "7");
    ASSERT_EQ(started["effects"]["console"].size(), 1u) << started["effects"];
    EXPECT_NE(started["effects"]["console"][0].get<std::string>().find("set aside"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// What the interface announces is said once per event that announces it, and nothing for the others.
TEST(InterfaceBridge, AnnouncementsReachTheScreenReaderOnce) {
    Bridge b;
    RecordingAnnouncer speech;
    b.bridge.useAnnouncer(speech);
    b.send(R"({"start": {}})");
    for (const char* key : {"1", "2", "+", "3", "Enter"}) b.send(std::string(R"({"key": ")") + key + "\"}");
    EXPECT_EQ(speech.said, std::vector<std::string>{"15"});
    b.send(R"({"click": {"action": "setMode", "value": "scientific"}})");
    EXPECT_EQ(speech.said, (std::vector<std::string>{"15", "Scientific"}));
}
