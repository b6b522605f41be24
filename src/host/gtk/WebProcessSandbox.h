// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <webkit2/webkit2.h>

namespace vantrel::gtk {

// Runs the context's web processes inside WebKit's sandbox (bubblewrap with a seccomp filter) where
// user namespaces are available; elsewhere says on standard error that the page runs unsandboxed.
// Must come before the context starts its first web process.
void sandboxWebProcesses(WebKitWebContext* context);

}  // namespace vantrel::gtk
