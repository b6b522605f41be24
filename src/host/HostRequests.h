// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/PermissionSet.h"

namespace vantrel {

// What the host can do to the window that holds the page; one implementation per platform shell.
class WindowControls {
  public:
    virtual ~WindowControls() = default;
    virtual void closeWindow() = 0;  // as a user's close request
    virtual void minimizeWindow() = 0;
    virtual void setLogicalSize(int width, int height) = 0;  // content size in logical pixels
    // Starts moving the window with the pointer press that is under way; false when no press is.
    virtual bool startWindowDrag() = 0;
    virtual void toggleWindowMaximize() = 0;
};

// The outcome of one request: on success a JSON text for the page ("null" for window operations), on
// failure an error text.
struct HostReply {
    bool ok = false;
    std::string text;
};

// Receives the "args" member of an "event" request, read once with the request.
using InterfaceEventHandler = std::function<HostReply(const nlohmann::ordered_json& args)>;

// Turns a page message {"op": NAME, "args": {...}} into a checked host operation.
class HostRequestRouter {
  public:
    // The largest window the interface asks for (as wide as Scientific mode with the History panel open,
    // as tall as Programming mode); the page has no reason to ask for more, and a huge window costs the
    // host hundreds of megabytes.
    static constexpr int kMaxLogicalWidth = 920;
    static constexpr int kMaxLogicalHeight = 780;
    // Requests are small JSON texts; anything larger or deeper is refused before it is parsed, since the
    // reader and writer recurse once per level and a page script can send any text it likes.
    static constexpr std::size_t kMaxRequestBytes = 64 * 1024;
    static constexpr int kMaxRequestNesting = 32;
    static constexpr std::size_t kMaxOperationNameBytes = 64;

    HostRequestRouter(const PermissionSet& permissions, WindowControls& window)
        : permissions_(permissions), window_(window) {}

    void setInterfaceEventHandler(InterfaceEventHandler handler) { eventHandler_ = std::move(handler); }

    HostReply handle(const HostRequestOrigin& origin, std::string_view message);

  private:
    const PermissionSet& permissions_;
    WindowControls& window_;
    InterfaceEventHandler eventHandler_;
};

}  // namespace vantrel
