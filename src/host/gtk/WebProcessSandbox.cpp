// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/WebProcessSandbox.h"

#include <cstdio>

#include "host/PlatformEnvironment.h"

namespace vantrel::gtk {

void sandboxWebProcesses(WebKitWebContext* context) {
    if (userNamespacesAvailable()) {
        webkit_web_context_set_sandbox_enabled(context, TRUE);
        return;
    }
    // WebKit would still start bubblewrap, which fails; WebKit then aborts the whole program before
    // any window appears.
    std::fprintf(stderr,
                 "vantrel-calc: user namespaces are not available, so the page runs without WebKit's "
                 "sandbox\n");
}

}  // namespace vantrel::gtk
