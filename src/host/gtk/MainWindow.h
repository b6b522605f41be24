// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "host/AppDescription.h"
#include "host/HostRequests.h"
#include "host/WindowShell.h"
#include "host/gtk/GtkDesktopClipboard.h"
#include "host/gtk/InputShape.h"
#include "host/gtk/WindowSpeech.h"

namespace vantrel::gtk {

// One undecorated, transparent GTK window holding the web view that shows the interface, and the host
// side of the page's requests.
class MainWindow final : public WindowControls, public ShellServices {
  public:
    MainWindow(const AppDescription& app, const WindowSettings& settings, GAction* about, GAction* quit);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    GtkWindow* window() const { return GTK_WINDOW(window_); }
    void load();  // the window appears once the entry document has loaded

    // WindowControls
    void closeWindow() override;
    void minimizeWindow() override;
    void setLogicalSize(int width, int height) override;
    bool startWindowDrag() override;
    void toggleWindowMaximize() override;

    // ShellServices
    void setInterfaceEventHandler(InterfaceEventHandler handler) override;
    void setEarlyKeyHandler(std::function<bool(Key key)> handler) override;
    void sendToPage(std::string_view json) override;
    WindowControls& windowControls() override { return *this; }
    DesktopClipboard& clipboard() override { return clipboard_; }
    Announcer& announcer() override { return *speech_; }

  private:
    struct Press {
        guint button;
        gdouble xRoot;
        gdouble yRoot;
        guint32 time;
    };

    static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static gboolean onScriptMessage(WebKitUserContentManager*, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer self);
    static void onDestroy(GtkWidget*, gpointer self);
    // The context menu's Copy and Paste, outside the graphing fields (they keep their own).
    static void onCopyAction(GSimpleAction*, GVariant*, gpointer self);
    static void onPasteAction(GSimpleAction*, GVariant*, gpointer self);
    static gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
    static gboolean onConfigure(GtkWidget*, GdkEventConfigure* event, gpointer self);
    static void onMonitorsChanged(GdkScreen*, gpointer self);
    // The size last asked for, or the largest of its proportions that fits the monitor's work area, with
    // the page zoomed to match; with keepInside a shown window is also moved back inside the work area.
    void fitToMonitor(bool keepInside);

    const AppDescription& app_;
    const WindowSettings& settings_;
    HostRequestRouter router_;
    InterfaceEventHandler interfaceEvents_;
    GtkDesktopClipboard clipboard_;
    GSimpleAction* copyAction_ = g_simple_action_new("copy", nullptr);
    GSimpleAction* pasteAction_ = g_simple_action_new("paste", nullptr);
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    WebKitWebContext* context_ = nullptr;
    WebKitUserContentManager* contentManager_ = nullptr;
    // The press that may start a window move; a release ends its use, so a late request after a quick
    // click cannot leave the window stuck to the pointer.
    std::optional<Press> press_;
    guint pendingClose_ = 0;
    // The size last asked for, in the page's logical pixels. A maximised window keeps it for later: the
    // window manager restores the size from before maximising, so it is fitted again once restored.
    std::optional<std::pair<int, int>> requestedSize_;
    GdkMonitor* fittedMonitor_ = nullptr;  // compared only, never used: the monitor last fitted to
    GdkScreen* screen_ = nullptr;
    // Only a transparent window needs one: clicks on its see-through parts belong to what lies behind.
    std::unique_ptr<InputShape> inputShape_;
    std::unique_ptr<WindowSpeech> speech_;
    std::function<bool(Key key)> earlyKeyHandler_;
};

}  // namespace vantrel::gtk
