// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// Sets the process environment that GTK, WebKitGTK, Mesa and GLib read, before any of them starts:
// - the shipped program drops WEBKIT_INSPECTOR_SERVER and WEBKIT_INSPECTOR_HTTP_SERVER, which would
//   otherwise offer anyone on the machine an unauthenticated inspector of the page (the test shell keeps
//   them: WebKitWebDriver drives it through the inspector server);
// - Mesa's shader cache is turned off (it writes under the user's home) unless the user chose a cache
//   setting of their own;
// - JavaScriptCore runs the page's script without its JIT, unless the user chose otherwise;
// - without a session bus, D-Bus is not autolaunched (dbus-launch writes under $HOME and leaves a daemon
//   behind); GLib then finds no bus and the program runs without one.
void preparePlatformEnvironment(bool keepInspectorVariables);

// Whether this process may create a user namespace, which the web process's sandbox (bubblewrap) needs.
// Tried in a short-lived child process, so this process is left as it was.
bool userNamespacesAvailable();

}  // namespace vantrel
