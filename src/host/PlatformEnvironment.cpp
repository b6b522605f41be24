// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/PlatformEnvironment.h"

#include <glib.h>
#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace vantrel {

namespace {

bool isSet(const char* name) {
    return g_getenv(name) != nullptr;
}

// Where GLib looks for the session bus before it falls back to autolaunching one.
bool sessionBusKnown() {
    if (isSet("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtime = g_getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr) return false;
    const std::string socket = std::string(runtime) + "/bus";
    return g_file_test(socket.c_str(), G_FILE_TEST_EXISTS);
}

}  // namespace

void preparePlatformEnvironment(bool keepInspectorVariables) {
    if (!keepInspectorVariables) {
        g_unsetenv("WEBKIT_INSPECTOR_SERVER");
        g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
    }
    if (!isSet("MESA_SHADER_CACHE_DISABLE") && !isSet("MESA_SHADER_CACHE_DIR") &&
        !isSet("MESA_GLSL_CACHE_DISABLE") && !isSet("MESA_GLSL_CACHE_DIR")) {
        g_setenv("MESA_SHADER_CACHE_DISABLE", "true", TRUE);
    }
    // The page's script is small and runs in bursts of a few milliseconds: the interpreter is quick
    // enough, and without the JIT's code and its heaps the web process weighs about 5 MiB less at start
    // and 20 MiB less after a long session.
    if (!isSet("JSC_useJIT")) g_setenv("JSC_useJIT", "0", TRUE);
    // "disabled:" is an address GLib refuses at once, so no bus is looked for any further.
    if (!sessionBusKnown()) g_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", TRUE);
}

bool userNamespacesAvailable() {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) _exit(unshare(CLONE_NEWUSER) == 0 ? 0 : 1);  // only a system call in the child
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vantrel
