// SPDX-License-Identifier: GPL-3.0-or-later
// The environment the program sets for GTK, WebKit, Mesa and GLib before they start.
#include "host/PlatformEnvironment.h"

#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

// The variables a test may set or check. SetUp saves and then clears each one, and TearDown
// restores them, so every test starts with none of them set and the process environment ends as it
// began.
constexpr const char* kWatched[] = {"WEBKIT_INSPECTOR_SERVER",
                                    "WEBKIT_INSPECTOR_HTTP_SERVER",
                                    "MESA_SHADER_CACHE_DISABLE",
                                    "MESA_SHADER_CACHE_DIR",
                                    "MESA_GLSL_CACHE_DISABLE",
                                    "MESA_GLSL_CACHE_DIR",
                                    "DBUS_SESSION_BUS_ADDRESS",
                                    "XDG_RUNTIME_DIR",
                                    "JSC_useJIT"};

// Starts every test from a desktop without a session bus: a runtime folder with no bus socket in it.
class PlatformEnvironment : public testing::Test {
  protected:
    // Saving comes before unsetting so that TearDown can put back only the values that really
    // existed. The fresh runtime folder holds no bus socket, and both inspector variables are set
    // so that each test can see whether preparePlatformEnvironment removes them or keeps them.
    void SetUp() override {
        for (const char* name : kWatched) {
            if (const char* value = g_getenv(name)) saved_[name] = value;
            g_unsetenv(name);
        }
        // g_dir_make_tmp replaces the XXXXXX with a unique name and returns a newly allocated
        // path, which is copied into runtime_ and then freed.
        char* folder = g_dir_make_tmp("vantrel-runtime-XXXXXX", nullptr);
        runtime_ = folder;
        g_free(folder);
        g_setenv("XDG_RUNTIME_DIR", runtime_.c_str(), TRUE);
        g_setenv("WEBKIT_INSPECTOR_SERVER", "127.0.0.1:9222", TRUE);
        g_setenv("WEBKIT_INSPECTOR_HTTP_SERVER", "127.0.0.1:9223", TRUE);
    }
    void TearDown() override {
        // Only the second test creates the bus file. It is removed first because g_rmdir deletes
        // only an empty folder.
        g_remove((runtime_ + "/bus").c_str());
        g_rmdir(runtime_.c_str());
        // Everything is unset first, so a variable that did not exist before the test is unset
        // again afterwards; the saved values are then written back.
        for (const char* name : kWatched) g_unsetenv(name);
        for (const auto& [name, value] : saved_) g_setenv(name.c_str(), value.c_str(), TRUE);
    }
    // Returns nullopt for an unset variable, which keeps it apart from one set to an empty string.
    static std::optional<std::string> variable(const char* name) {
        const char* value = g_getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::string runtime_;
    std::map<std::string, std::string> saved_;
};

// With false and no bus socket, both inspector servers are removed, the Mesa shader cache and the
// JIT are switched off, and the session bus is set to "disabled:" so that no bus is launched.
TEST_F(PlatformEnvironment, TheShippedProgramOffersNoInspectorCachesNoShadersRunsNoJitAndLaunchesNoBus) {
    vantrel::preparePlatformEnvironment(false);
    EXPECT_EQ(variable("WEBKIT_INSPECTOR_SERVER"), std::nullopt);
    EXPECT_EQ(variable("WEBKIT_INSPECTOR_HTTP_SERVER"), std::nullopt);
    EXPECT_EQ(variable("MESA_SHADER_CACHE_DISABLE"), "true");
    EXPECT_EQ(variable("JSC_useJIT"), "0");
    EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

TEST_F(PlatformEnvironment, TheTestShellKeepsItsInspectorAndTheUsersChoicesStand) {
    g_setenv("MESA_SHADER_CACHE_DIR", "/var/cache/mesa", TRUE);
    g_file_set_contents((runtime_ + "/bus").c_str(), "", 0, nullptr);  // the desktop's bus socket
    // With true and a socket present, the inspector stays, no cache variable is written and the
    // bus address stays unset.
    vantrel::preparePlatformEnvironment(true);
    EXPECT_EQ(variable("WEBKIT_INSPECTOR_SERVER"), "127.0.0.1:9222");
    EXPECT_EQ(variable("MESA_SHADER_CACHE_DISABLE"), std::nullopt);
    EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), std::nullopt);  // GLib finds the socket itself

    // These values are set before the next call, and the call with false leaves all three as they
    // are rather than overwriting them.
    g_setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/bus", TRUE);
    g_setenv("MESA_SHADER_CACHE_DISABLE", "false", TRUE);
    g_setenv("JSC_useJIT", "1", TRUE);
    vantrel::preparePlatformEnvironment(false);
    EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/bus");
    EXPECT_EQ(variable("MESA_SHADER_CACHE_DISABLE"), "false");
    EXPECT_EQ(variable("JSC_useJIT"), "1");
}

}  // namespace
