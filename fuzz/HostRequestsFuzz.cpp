// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the host's handling of page requests, as page script can send them. Each line of the
// input is one message text through the request router into the interface bridge, after the page's
// start; between messages the main loop runs, so currency outcomes arrive as they would. Besides the
// sanitizers' checks: every message gets an answer, a refusal never echoes a long text back, and an
// accepted event's answer is a JSON object.
#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzCheck.h"
#include "host/HostRequests.h"
#include "host/InterfaceBridge.h"
#include "host/PermissionSet.h"

using namespace vantrel;

namespace {

struct QuietWindow : WindowControls {
    void closeWindow() override {}
    void minimizeWindow() override {}
    void setLogicalSize(int width, int height) override {
        fuzz::require(width >= 1 && width <= HostRequestRouter::kMaxLogicalWidth && height >= 1 &&
                          height <= HostRequestRouter::kMaxLogicalHeight,
                      "the window was given a size outside the calculator's");
    }
    bool startWindowDrag() override { return false; }
    void toggleWindowMaximize() override {}
};

const PermissionSet& grants() {
    static const PermissionSet set = buildPermissionSet("main");
    return set;
}

constexpr std::size_t kLongestRefusal = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietWindow window;
    HostRequestRouter router(grants(), window);
    RatesClient::Options rates;
    rates.baseUrl = "";  // an unusable address: every currency request fails at once, through the main loop
    InterfaceBridge bridge(
        window, [](std::string_view) {}, rates);
    router.setInterfaceEventHandler(
        [&](const nlohmann::ordered_json& event) { return bridge.handleEvent(event); });
    const HostRequestOrigin page{"main", "app://vantrel-calc/"};
    fuzz::require(router.handle(page, R"({"op":"event","args":{"start":{}}})").ok, "the page cannot start");

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t begin = 0;
    while (begin <= input.size()) {
        std::size_t end = input.find('\n', begin);
        if (end == std::string_view::npos) end = input.size();
        const HostReply reply = router.handle(page, input.substr(begin, end - begin));
        if (!reply.ok) {
            fuzz::require(reply.text.size() <= kLongestRefusal,
                          "a refusal repeats what was sent: " + reply.text);
        } else {
            const auto answer = nlohmann::json::parse(reply.text, nullptr, false);
            fuzz::require(!answer.is_discarded() && (answer.is_object() || answer.is_null()),
                          "an answer is not JSON: " + reply.text.substr(0, 200));
        }
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        begin = end + 1;
    }
    return 0;
}
