// SPDX-License-Identifier: GPL-3.0-or-later
// The least any WebKitGTK calculator has to do, as a floor for the start-up benchmark: one undecorated,
// transparent GTK3 window holding one web view with an ephemeral context, a tiny inline page of a few
// styled boxes, the window shown once the page has loaded. The web process gets what vantrel-calc gives
// its own: WebKit's sandbox where user namespaces allow it, Mesa's shader cache off, no autolaunched
// session bus. Nothing else: no application object, no own scheme, no page scripts.
//
//   bare_web_view [--acceleration always|never] [--no-sandbox] [--trace]
//
// --acceleration picks WebKit's hardware-acceleration policy (vantrel-calc uses "never"); --no-sandbox
// leaves WebKit's sandbox off, to show what it costs.
// --trace writes "mark NAME SECONDS" lines to standard error (CLOCK_MONOTONIC, the clock of Python's
// time.monotonic) at each step, for bench/startup_phases.py.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "host/PlatformEnvironment.h"

namespace {

bool tracing = false;
bool sandboxed = true;

void mark(const char* name, timespec at) {
    if (tracing) std::fprintf(stderr, "mark %s %ld.%09ld\n", name, static_cast<long>(at.tv_sec), at.tv_nsec);
}

void mark(const char* name) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    mark(name, now);
}

// Enough of a calculator to need fonts, layout, borders and a grid: what the first paint has to do.
constexpr const char* kPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
html, body { margin: 0; background: transparent; }
.calc { width: 280px; margin: 10px; background: #000; border: 2px solid #fff; color: #fff;
        font-family: "Courier New", "DejaVu Sans Mono", monospace; }
.bar { height: 22px; border-bottom: 2px solid #fff; text-align: center; }
.display { height: 60px; margin: 8px; border: 2px solid #fff; text-align: right; font-size: 28px; }
.keys { display: grid; grid-template-columns: repeat(4, 1fr); gap: 6px; margin: 8px; }
.keys div { height: 48px; line-height: 48px; border: 2px solid #fff; text-align: center; font-size: 20px; }
</style></head><body><div class="calc"><div class="bar">Calculator</div><div class="display">0</div>
<div class="keys"><div>7</div><div>8</div><div>9</div><div>÷</div><div>4</div><div>5</div><div>6</div>
<div>×</div><div>1</div><div>2</div><div>3</div><div>−</div><div>0</div><div>.</div><div>=</div>
<div>+</div></div></div></body></html>)";

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer window) {
    if (event == WEBKIT_LOAD_COMMITTED) mark("load-committed");
    if (event != WEBKIT_LOAD_FINISHED) return;
    mark("load-finished");
    gtk_widget_show(GTK_WIDGET(window));
}

gboolean onMapped(GtkWidget*, GdkEvent*, gpointer) {
    mark("window-mapped");
    return FALSE;
}

gboolean onViewDrawn(GtkWidget* view, cairo_t*, gpointer) {
    mark("view-drawn");
    g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(onViewDrawn), nullptr);
    return FALSE;
}

bool parseOptions(int argc, char** argv, WebKitHardwareAccelerationPolicy& policy) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--trace") == 0) {
            tracing = true;
        } else if (std::strcmp(argv[i], "--no-sandbox") == 0) {
            sandboxed = false;
        } else if (std::strcmp(argv[i], "--acceleration") == 0 && i + 1 < argc) {
            const char* value = argv[++i];
            if (std::strcmp(value, "always") == 0) {
                policy = WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS;
            } else if (std::strcmp(value, "never") == 0) {
                policy = WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER;
            } else {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    timespec entered{};
    clock_gettime(CLOCK_MONOTONIC, &entered);
    WebKitHardwareAccelerationPolicy policy = WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER;
    if (!parseOptions(argc, argv, policy)) {
        std::fprintf(stderr, "usage: %s [--acceleration always|never] [--no-sandbox] [--trace]\n", argv[0]);
        return 2;
    }
    mark("main", entered);  // only now is it known whether to trace
    vantrel::preparePlatformEnvironment(false);
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "%s: cannot open a display\n", argv[0]);
        return 1;
    }
    mark("gtk-ready");

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Bare web view");
    gtk_window_set_default_size(GTK_WINDOW(window), 300, 520);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window)))
        gtk_widget_set_visual(window, rgba);
    gtk_widget_set_app_paintable(window, TRUE);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect(window, "map-event", G_CALLBACK(onMapped), nullptr);

    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    if (sandboxed && vantrel::userNamespacesAvailable())
        webkit_web_context_set_sandbox_enabled(context, TRUE);
    mark("context-created");
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_hardware_acceleration_policy(settings, policy);
    GtkWidget* view =
        GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings, nullptr));
    g_object_unref(settings);
    const GdkRGBA clear{0.0, 0.0, 0.0, 0.0};
    webkit_web_view_set_background_color(WEBKIT_WEB_VIEW(view), &clear);
    g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), window);
    g_signal_connect_after(view, "draw", G_CALLBACK(onViewDrawn), nullptr);
    gtk_container_add(GTK_CONTAINER(window), view);
    gtk_widget_show(view);
    mark("view-created");

    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), kPage, "about:blank");
    gtk_main();
    g_object_unref(context);
    return 0;
}
