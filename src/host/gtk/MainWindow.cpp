// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/MainWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "host/AppScheme.h"
#include "host/HostPageScript.h"
#include "host/WindowFit.h"
#include "host/gtk/AppSchemeHandler.h"
#include "host/gtk/PageGuards.h"
#include "host/gtk/TestShell.h"
#include "host/gtk/TypedKey.h"
#include "host/gtk/ViewAccessible.h"
#include "host/gtk/WebProcessSandbox.h"

namespace vantrel::gtk {

namespace {

GdkPixbuf* iconPixbuf(const IconImage& icon) {
    GBytes* bytes = g_bytes_new_static(icon.rgba.data(), icon.rgba.size());
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, IconImage::kSize,
                                                  IconImage::kSize, IconImage::kSize * 4);
    g_bytes_unref(bytes);
    return pixbuf;
}

WebKitSettings* pageSettings(const WindowSettings& settings) {
    WebKitSettings* page = webkit_settings_new();
    // Without compositing: the page is small and still, and WebKit's composited path renders through
    // OpenGL, which on a machine without a GPU is Mesa's software renderer: there the page takes about twice
    // as long to be drawn, with nearly three times the CPU time and a quarter more memory. What the plain
    // path gets wrong on a transparent page (old pixels where the drawing shrank) ShrinkRepaint mends.
    webkit_settings_set_hardware_acceleration_policy(page, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_javascript(page, TRUE);
    webkit_settings_set_javascript_can_open_windows_automatically(page, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(page, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(page, FALSE);
    webkit_settings_set_enable_developer_extras(page, settings.developerTools);
    webkit_settings_set_enable_back_forward_navigation_gestures(page, FALSE);
    return page;
}

WebKitUserScript* hostScript(const WindowSettings& settings) {
    const std::string text = hostPageScript(settings.label);
    const std::string ownPages = appUri("/*");
    const char* const allowList[] = {ownPages.c_str(), nullptr};
    return webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                  WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr);
}

// The monitor the window is on; before it is shown, the one it will most likely appear on.
GdkMonitor* windowMonitor(GtkWidget* window) {
    GdkDisplay* display = gtk_widget_get_display(window);
    if (GdkWindow* shown = gtk_widget_get_window(window)) {
        if (GdkMonitor* monitor = gdk_display_get_monitor_at_window(display, shown)) return monitor;
    }
    if (GdkMonitor* primary = gdk_display_get_primary_monitor(display)) return primary;
    return gdk_display_get_monitor(display, 0);
}

}  // namespace

MainWindow::MainWindow(const AppDescription& app, const WindowSettings& settings, GAction* about,
                       GAction* quit)
    : app_(app), settings_(settings), router_(app.permissions, *this) {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_set_title(window, settings.title.c_str());
    speech_ = std::make_unique<WindowSpeech>(window_);
    gtk_window_set_default_size(window, static_cast<int>(settings.width), static_cast<int>(settings.height));
    gtk_window_set_decorated(window, settings.decorations);
    gtk_window_set_resizable(window, settings.resizable);
    gtk_window_set_deletable(window, settings.closable);
    // The installed icon (every size, drawn from the same picture) when the icon theme has it; the
    // compiled-in copy otherwise, e.g. when run from the build folder.
    if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), app.identifier.c_str())) {
        gtk_window_set_icon_name(window, app.identifier.c_str());
    } else if (GdkPixbuf* icon = iconPixbuf(app.defaultIcon)) {
        gtk_window_set_icon(window, icon);
        g_object_unref(icon);
    }
    if (settings.transparent) {
        // The visual has to be chosen before the window is realised.
        GdkScreen* screen = gtk_widget_get_screen(window_);
        if (GdkVisual* rgba = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(window_, rgba);
        gtk_widget_set_app_paintable(window_, TRUE);
    }

    // Ephemeral: nothing of the page (storage, cache, cookies) is written to disk.
    context_ = webkit_web_context_new_ephemeral();
    sandboxWebProcesses(context_);
    registerAppScheme(context_, app);

    contentManager_ = webkit_user_content_manager_new();
    if (app.globalInterfaceScripts) {
        WebKitUserScript* script = hostScript(settings);
        webkit_user_content_manager_add_script(contentManager_, script);
        webkit_user_script_unref(script);
    }
#ifdef VANTREL_TEST_SHELL
    copyConsoleToStdout(contentManager_);
#endif
    const std::string handler(kHostMessageHandler);
    webkit_user_content_manager_register_script_message_handler_with_reply(contentManager_, handler.c_str(),
                                                                           nullptr);
    const std::string signal = "script-message-with-reply-received::" + handler;
    g_signal_connect(contentManager_, signal.c_str(), G_CALLBACK(onScriptMessage), this);

    WebKitSettings* page = pageSettings(settings);
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                         "user-content-manager", contentManager_, "settings", page,
                                         "is-controlled-by-automation", gboolean(kTestShell), nullptr));
    g_object_unref(page);
#ifdef VANTREL_TEST_SHELL
    allowAutomation(context_, view_, app);
#endif
    if (settings.transparent) {
        const GdkRGBA clear{0.0, 0.0, 0.0, 0.0};
        webkit_web_view_set_background_color(view_, &clear);
    }
    guardNavigation(view_);
    const std::string aboutLabel = "About " + app.productName;
    g_signal_connect(copyAction_, "activate", G_CALLBACK(onCopyAction), this);
    g_signal_connect(pasteAction_, "activate", G_CALLBACK(onPasteAction), this);
    useApplicationContextMenu(view_, about, aboutLabel.c_str(), quit, G_ACTION(copyAction_),
                              G_ACTION(pasteAction_));
    g_signal_connect(view_, "button-press-event", G_CALLBACK(onButtonPress), this);
    g_signal_connect(view_, "button-release-event", G_CALLBACK(onButtonRelease), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(onDestroy), this);
    g_signal_connect(window_, "window-state-event", G_CALLBACK(onWindowState), this);
    g_signal_connect(window_, "configure-event", G_CALLBACK(onConfigure), this);
    screen_ = gtk_widget_get_screen(window_);
    g_signal_connect(screen_, "monitors-changed", G_CALLBACK(onMonitorsChanged), this);
    // Before the window's own handling, which hands keys to the focused web view.
    g_signal_connect(window_, "key-press-event", G_CALLBACK(onKeyPress), this);

    if (settings.transparent) inputShape_ = std::make_unique<InputShape>(window_, view_);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show(GTK_WIDGET(view_));
    passFocusToPage(view_);
}

MainWindow::~MainWindow() {
    inputShape_.reset();
    if (pendingClose_ != 0) g_source_remove(pendingClose_);
    g_signal_handlers_disconnect_by_data(screen_, this);
    if (window_ != nullptr) {
        g_signal_handlers_disconnect_by_data(window_, this);
        gtk_widget_destroy(window_);
    }
    g_signal_handlers_disconnect_by_data(contentManager_, this);
    g_object_unref(contentManager_);
    g_object_unref(context_);
    g_signal_handlers_disconnect_by_data(copyAction_, this);
    g_signal_handlers_disconnect_by_data(pasteAction_, this);
    g_object_unref(copyAction_);
    g_object_unref(pasteAction_);
}

void MainWindow::load() {
    const std::string entry = appUri(settings_.entryDocument);
    webkit_web_view_load_uri(view_, entry.c_str());
}

void MainWindow::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    auto* me = static_cast<MainWindow*>(self);
    // Shown only now: an unmapped view already lays the page out, so it appears drawn rather than blank.
    if (event == WEBKIT_LOAD_FINISHED && me->inputShape_) me->inputShape_->refresh();
    if (event == WEBKIT_LOAD_FINISHED && me->settings_.visible && !gtk_widget_get_visible(me->window_)) {
        gtk_widget_show(me->window_);
        // The keyboard focus starts in the page, not on the window's unnamed filler around it: a screen
        // reader then says where in the calculator the person is.
        gtk_widget_grab_focus(GTK_WIDGET(me->view_));
        if (me->settings_.focus) gtk_window_present(GTK_WINDOW(me->window_));
    }
}

gboolean MainWindow::onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto* me = static_cast<MainWindow*>(self);
    if (event->type == GDK_BUTTON_PRESS && event->button == GDK_BUTTON_PRIMARY) {
        me->press_ = Press{event->button, event->x_root, event->y_root, event->time};
    } else {
        me->press_.reset();
    }
    return FALSE;  // the page still gets the press
}

gboolean MainWindow::onButtonRelease(GtkWidget*, GdkEventButton*, gpointer self) {
    static_cast<MainWindow*>(self)->press_.reset();
    return FALSE;
}

gboolean MainWindow::onScriptMessage(WebKitUserContentManager*, JSCValue* value,
                                     WebKitScriptMessageReply* reply, gpointer self) {
    auto* me = static_cast<MainWindow*>(self);
    if (!jsc_value_is_string(value)) {
        webkit_script_message_reply_return_error_message(reply, "malformed request");
        return TRUE;
    }
    char* text = jsc_value_to_string(value);
    const char* pageUri = me->view_ != nullptr ? webkit_web_view_get_uri(me->view_) : nullptr;
    const HostReply answer = me->router_.handle({me->settings_.label, pageUri != nullptr ? pageUri : ""},
                                                text != nullptr ? text : "");
    g_free(text);
    if (answer.ok) {
        JSCValue* result = jsc_value_new_string(jsc_value_get_context(value), answer.text.c_str());
        webkit_script_message_reply_return_value(reply, result);
        g_object_unref(result);
    } else {
        webkit_script_message_reply_return_error_message(reply, answer.text.c_str());
    }
    return TRUE;
}

void MainWindow::onDestroy(GtkWidget*, gpointer self) {
    auto* me = static_cast<MainWindow*>(self);
    me->inputShape_.reset();
    me->window_ = nullptr;
    me->view_ = nullptr;
    // The application ends by itself once its last window is gone.
}

void MainWindow::closeWindow() {
    // After the reply has gone: the page, and the view it lives in, go away with the window.
    if (pendingClose_ != 0 || window_ == nullptr) return;
    pendingClose_ = g_idle_add(
        [](gpointer self) -> gboolean {
            auto* me = static_cast<MainWindow*>(self);
            me->pendingClose_ = 0;
            if (me->window_ != nullptr) gtk_window_close(GTK_WINDOW(me->window_));
            return G_SOURCE_REMOVE;
        },
        this);
}

void MainWindow::minimizeWindow() {
    if (window_ != nullptr && settings_.minimizable) gtk_window_iconify(GTK_WINDOW(window_));
}

void MainWindow::setLogicalSize(int width, int height) {
    if (window_ == nullptr) return;
    requestedSize_ = {width, height};
    fitToMonitor(true);
}

void MainWindow::fitToMonitor(bool keepInside) {
    if (window_ == nullptr || view_ == nullptr || !requestedSize_) return;
    GdkMonitor* monitor = windowMonitor(window_);
    GdkRectangle area{0, 0, 0, 0};
    if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &area);
    fittedMonitor_ = monitor;
    const auto [width, height] = *requestedSize_;
    const FittedWindow fitted = fitWindow(width, height, area.width, area.height);
    // The page keeps its own layout and is drawn smaller, so each key stays where it is drawn.
    if (webkit_web_view_get_zoom_level(view_) != fitted.zoom) webkit_web_view_set_zoom_level(view_, fitted.zoom);
    if (inputShape_) inputShape_->setZoom(fitted.zoom);
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_resize(window, fitted.width, fitted.height);
    // A shown window that grows past the work area's edge is moved back inside it, so all of it shows;
    // not while it is being moved from one monitor to another, which would fight the pointer.
    if (!keepInside || monitor == nullptr || !gtk_widget_get_visible(window_) || gtk_window_is_maximized(window))
        return;
    int x = 0;
    int y = 0;
    gtk_window_get_position(window, &x, &y);
    const int fittedX = std::max(area.x, std::min(x, area.x + area.width - fitted.width));
    const int fittedY = std::max(area.y, std::min(y, area.y + area.height - fitted.height));
    if (fittedX != x || fittedY != y) gtk_window_move(window, fittedX, fittedY);
}

gboolean MainWindow::onConfigure(GtkWidget*, GdkEventConfigure*, gpointer self) {
    auto* me = static_cast<MainWindow*>(self);
    // Moved onto another monitor: the size that fits there may differ, larger or smaller.
    if (me->window_ != nullptr && windowMonitor(me->window_) != me->fittedMonitor_) me->fitToMonitor(false);
    return FALSE;
}

void MainWindow::onMonitorsChanged(GdkScreen*, gpointer self) {
    static_cast<MainWindow*>(self)->fitToMonitor(false);
}

gboolean MainWindow::onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self) {
    auto* me = static_cast<MainWindow*>(self);
    const bool restored = (event->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) != 0 &&
                          (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) == 0;
    if (restored) me->fitToMonitor(false);
    return FALSE;
}

bool MainWindow::startWindowDrag() {
    if (window_ == nullptr || !press_) return false;
    const Press press = *press_;
    press_.reset();
    gtk_window_begin_move_drag(GTK_WINDOW(window_), static_cast<gint>(press.button),
                               static_cast<gint>(press.xRoot), static_cast<gint>(press.yRoot), press.time);
    return true;
}

void MainWindow::toggleWindowMaximize() {
    if (window_ == nullptr || !gtk_window_get_resizable(GTK_WINDOW(window_)) || !settings_.maximizable)
        return;
    if (gtk_window_is_maximized(GTK_WINDOW(window_))) {
        gtk_window_unmaximize(GTK_WINDOW(window_));
    } else {
        gtk_window_maximize(GTK_WINDOW(window_));
    }
}

void MainWindow::setInterfaceEventHandler(InterfaceEventHandler handler) {
    interfaceEvents_ = handler;
    router_.setInterfaceEventHandler(std::move(handler));
}

void MainWindow::onCopyAction(GSimpleAction*, GVariant*, gpointer self) {
    auto* me = static_cast<MainWindow*>(self);
    if (me->interfaceEvents_) me->interfaceEvents_({{"copy", nlohmann::ordered_json::object()}});
}

void MainWindow::onPasteAction(GSimpleAction*, GVariant*, gpointer self) {
    auto* me = static_cast<MainWindow*>(self);
    // Without a text: the clipboard's.
    if (me->interfaceEvents_) me->interfaceEvents_({{"paste", nlohmann::ordered_json::object()}});
}

void MainWindow::setEarlyKeyHandler(std::function<bool(Key key)> handler) {
    earlyKeyHandler_ = std::move(handler);
}

gboolean MainWindow::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self) {
    auto* me = static_cast<MainWindow*>(self);
    if (!me->earlyKeyHandler_) return FALSE;
    const std::optional<Key> key = typedKey(event->keyval, GdkModifierType(event->state));
    return key && me->earlyKeyHandler_(*key) ? TRUE : FALSE;
}

void MainWindow::sendToPage(std::string_view json) {
    if (view_ == nullptr) return;
    // The text travels as a string literal and is parsed by the page, so it can never run as code.
    const std::string literal =
        nlohmann::json(std::string(json)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string script = "window.vantrelHost && window.vantrelHost.deliver(" + literal + ");";
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
    // An update can change what the page draws: the mode, the History panel, a longer display.
    if (inputShape_) inputShape_->refresh();
}

}  // namespace vantrel::gtk
