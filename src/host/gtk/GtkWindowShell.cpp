// The Linux window shell: GTK 3 and WebKitGTK.
#include <gtk/gtk.h>

#include <iostream>
#include <memory>

#include "host/PlatformEnvironment.h"
#include "host/WindowShell.h"
#include "host/gtk/MainWindow.h"
#include "host/gtk/TestShell.h"

namespace vantrel {

namespace {

// Application-level commands: the About panel (F1 or the context menu) and quit (Ctrl+Q or the context
// menu). A frameless window has no menu bar to hold them.
struct ApplicationActions {
    const AppDescription* app = nullptr;
    gtk::MainWindow* mainWindow = nullptr;
    GSimpleAction* about = g_simple_action_new("about", nullptr);
    GSimpleAction* quit = g_simple_action_new("quit", nullptr);

    ApplicationActions() = default;
    ApplicationActions(const ApplicationActions&) = delete;
    ApplicationActions& operator=(const ApplicationActions&) = delete;
    ~ApplicationActions() {
        g_object_unref(about);
        g_object_unref(quit);
    }
};

void showAbout(ApplicationActions& actions) {
    if (actions.mainWindow == nullptr) return;
    const AppDescription& app = *actions.app;
    GdkPixbuf* logo = gtk_window_get_icon(actions.mainWindow->window());
    gtk_show_about_dialog(actions.mainWindow->window(), "program-name", app.productName.c_str(), "version",
                          app.versionText.c_str(), "comments", app.packageDescription.c_str(), "logo", logo,
                          "title", ("About " + app.productName).c_str(), nullptr);
}

void quitApplication(ApplicationActions& actions) {
    if (actions.mainWindow != nullptr) gtk_window_close(actions.mainWindow->window());
}

void onAboutAction(GSimpleAction*, GVariant*, gpointer data) {
    showAbout(*static_cast<ApplicationActions*>(data));
}

void onQuitAction(GSimpleAction*, GVariant*, gpointer data) {
    quitApplication(*static_cast<ApplicationActions*>(data));
}

gboolean onAboutKey(GtkAccelGroup*, GObject*, guint, GdkModifierType, gpointer data) {
    g_action_activate(G_ACTION(static_cast<ApplicationActions*>(data)->about), nullptr);
    return TRUE;
}

gboolean onQuitKey(GtkAccelGroup*, GObject*, guint, GdkModifierType, gpointer data) {
    g_action_activate(G_ACTION(static_cast<ApplicationActions*>(data)->quit), nullptr);
    return TRUE;
}

void installShortcuts(GtkWindow* window, ApplicationActions& actions) {
    // Accelerators are handled before the focused web view sees the key.
    GtkAccelGroup* shortcuts = gtk_accel_group_new();
    gtk_accel_group_connect(shortcuts, GDK_KEY_F1, GdkModifierType(0), GtkAccelFlags(0),
                            g_cclosure_new(G_CALLBACK(onAboutKey), &actions, nullptr));
    gtk_accel_group_connect(shortcuts, GDK_KEY_q, GDK_CONTROL_MASK, GtkAccelFlags(0),
                            g_cclosure_new(G_CALLBACK(onQuitKey), &actions, nullptr));
    gtk_window_add_accel_group(window, shortcuts);
    g_object_unref(shortcuts);
}

}  // namespace

std::optional<std::string> runWindowShell(const ShellConfiguration& configuration,
                                          const AppDescription& app) {
    g_set_prgname("vantrel-calc");
    g_set_application_name(app.productName.c_str());
    preparePlatformEnvironment(gtk::kTestShell);
    // No arguments reach GTK: the program takes no options.
    if (!gtk_init_check(nullptr, nullptr)) return std::string("cannot open a display");

    const WindowSettings* settings = app.window("main");
    if (settings == nullptr || !settings->createAtStart) {
        std::cerr << "Failed to setup app: the description has no main window to create\n";
        return std::string("the description has no main window to create");
    }

    ApplicationActions actions;
    actions.app = &app;
    g_signal_connect(actions.about, "activate", G_CALLBACK(onAboutAction), &actions);
    g_signal_connect(actions.quit, "activate", G_CALLBACK(onQuitAction), &actions);

    auto mainWindow =
        std::make_unique<gtk::MainWindow>(app, *settings, G_ACTION(actions.about), G_ACTION(actions.quit));
    actions.mainWindow = mainWindow.get();
    installShortcuts(mainWindow->window(), actions);
    configuration.setupStep(*mainWindow);
    mainWindow->load();

    gtk_main();  // until the main window is gone

    actions.mainWindow = nullptr;
    mainWindow.reset();
    return std::nullopt;
}

}  // namespace vantrel
