// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/AppDescription.h"
#include "host/Announcer.h"
#include "host/DesktopClipboard.h"
#include "host/HostRequests.h"
#include "ui/Key.h"

namespace vantrel {

// What a running shell offers the program once its main window exists.
class ShellServices {
  public:
    virtual ~ShellServices() = default;
    // Receives the page's "event" requests; without one they are refused.
    virtual void setInterfaceEventHandler(InterfaceEventHandler handler) = 0;
    // Receives the keys typed into the window before the page reports keys itself; true takes the key, so
    // the page never sees it as well.
    virtual void setEarlyKeyHandler(std::function<bool(Key key)> handler) = 0;
    // Hands a JSON text to the page's listeners (window.vantrelHost.onMessage).
    virtual void sendToPage(std::string_view json) = 0;
    // The main window, for what the interface asks of it.
    virtual WindowControls& windowControls() = 0;
    // The desktop's clipboard, for copy and paste.
    virtual DesktopClipboard& clipboard() = 0;
    // The screen reader's voice, for what the interface announces.
    virtual Announcer& announcer() = 0;
};

struct ShellConfiguration {
    // Runs once, right after the main window has been created.
    std::function<void(ShellServices&)> setupStep = [](ShellServices&) {};
    // For the shell's option parser (--version, --help): the program name first (recognisedArguments).
    std::vector<std::string> arguments = {"vantrel-calc"};
};

// The platform's window shell: creates the main window from the description, serves the documents,
// checks the page's requests against the permission set and runs the event loop on the calling thread
// until the last window is gone. One instance per user session: a second start shows the running window
// and ends at once. Nothing on a normal end (also after --version, --help or handing over to the running
// instance), the failure's text otherwise. Each platform provides its own implementation of this one
// function.
std::optional<std::string> runWindowShell(const ShellConfiguration& configuration, const AppDescription& app);

}  // namespace vantrel
