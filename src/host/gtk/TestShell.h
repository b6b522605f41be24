// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <webkit2/webkit2.h>

#include "host/AppDescription.h"

namespace vantrel::gtk {

// The test shell (vantrel-calc-testshell) is the same program built with VANTREL_TEST_SHELL: WebKitWebDriver
// may drive it and the page's console is copied to standard output. The shipped program has neither.
#ifdef VANTREL_TEST_SHELL
inline constexpr bool kTestShell = true;
#else
inline constexpr bool kTestShell = false;
#endif

#ifdef VANTREL_TEST_SHELL
// Compiled into the test shell alone (TestShell.cpp is not part of the shipped program).

// Name a WebDriver client gives as browserName to drive the test shell.
inline constexpr const char* kAutomationBrowserName = "vantrel-calc";

// Lets an automation session started by WebKitWebDriver take over the given view.
void allowAutomation(WebKitWebContext* context, WebKitWebView* view, const AppDescription& app);

// Copies the page's console.log, info, warn and error to standard output, one "CONSOLE <level> <text>" line
// each, flushed at once.
void copyConsoleToStdout(WebKitUserContentManager* contentManager);
#endif

}  // namespace vantrel::gtk
