// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/TestShell.h"

#include <cstdio>

namespace vantrel::gtk {

namespace {

// Shared by the automation-started handler and every session's create-web-view handler. The
// allocation is freed only when the context's connection is destroyed.
struct AutomationTarget {
    WebKitWebView* view;
    const AppDescription* app;
};

// Every session gets the one existing view instead of a new one, so WebDriver drives the real
// interface.
WebKitWebView* onCreateWebView(WebKitAutomationSession*, gpointer data) {
    return static_cast<AutomationTarget*>(data)->view;
}

// Reports kAutomationBrowserName and the application's version as the session's browser identity,
// so a client asking for that browserName matches. The local info reference is dropped once handed
// to the session.
void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    const auto* target = static_cast<AutomationTarget*>(data);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, kAutomationBrowserName);
    webkit_application_info_set_version(info, target->app->version.major, target->app->version.minor,
                                        target->app->version.patch);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(onCreateWebView), data);
}

constexpr const char* kConsoleHandler = "vantrelTestConsole";

// Wraps each of the four console levels. Each argument is turned into a string, the parts are
// joined with spaces and prefixed with the level, then the original method still runs. The script
// is injected at document start in the top frame, before page scripts log anything.
constexpr const char* kConsoleScript = R"JS(
(() => {
  const handler = window.webkit.messageHandlers.vantrelTestConsole;
  for (const level of ['log', 'info', 'warn', 'error']) {
    const original = console[level].bind(console);
    console[level] = (...parts) => {
      handler.postMessage(level + ' ' + parts.map((p) => String(p)).join(' '));
      original(...parts);
    };
  }
})();
)JS";

// The returned string is newly allocated and freed with g_free; a null result prints as empty
// text. Flushing after each line lets a harness reading a pipe see it at once.
void onConsoleMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
    char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
    std::printf("CONSOLE %s\n", text != nullptr ? text : "");
    std::fflush(stdout);
    g_free(text);
}

}  // namespace

void copyConsoleToStdout(WebKitUserContentManager* contentManager) {
    webkit_user_content_manager_register_script_message_handler(contentManager, kConsoleHandler);
    // The detail after "::" must equal kConsoleHandler, or messages from the page reach no
    // handler.
    g_signal_connect(contentManager, "script-message-received::vantrelTestConsole",
                     G_CALLBACK(onConsoleMessage), nullptr);
    WebKitUserScript* script =
        webkit_user_script_new(kConsoleScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(contentManager, script);
    webkit_user_script_unref(script);
}

void allowAutomation(WebKitWebContext* context, WebKitWebView* view, const AppDescription& app) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    auto* target = new AutomationTarget{view, &app};
    g_signal_connect_data(
        context, "automation-started", G_CALLBACK(onAutomationStarted), target,
        [](gpointer p, GClosure*) { delete static_cast<AutomationTarget*>(p); }, GConnectFlags{});
}

}  // namespace vantrel::gtk
