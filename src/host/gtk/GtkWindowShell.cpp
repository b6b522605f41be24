// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux window shell: GTK 3 and WebKitGTK.
#include <gtk/gtk.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "host/PlatformEnvironment.h"
#include "host/WindowShell.h"
#include "host/gtk/MainWindow.h"
#include "host/gtk/TestShell.h"

namespace vantrel {

namespace {

constexpr const char* kCommandName = "vantrel-calc";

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
    GtkWindow* window = actions.mainWindow->window();
    const std::string title = "About " + app.productName;
    // The window's own icon, by name when it comes from the icon theme.
    if (const char* iconName = gtk_window_get_icon_name(window)) {
        gtk_show_about_dialog(window, "program-name", app.productName.c_str(), "version",
                              app.versionText.c_str(), "comments", app.packageDescription.c_str(),
                              "logo-icon-name", iconName, "title", title.c_str(), nullptr);
    } else {
        gtk_show_about_dialog(window, "program-name", app.productName.c_str(), "version",
                              app.versionText.c_str(), "comments", app.packageDescription.c_str(), "logo",
                              gtk_window_get_icon(window), "title", title.c_str(), nullptr);
    }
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

// One running program: the application object, its actions and, once activated, the main window.
struct RunningShell {
    RunningShell(const ShellConfiguration& configuration, const AppDescription& app)
        : configuration(configuration), app(app) {}

    const ShellConfiguration& configuration;
    const AppDescription& app;
    GtkApplication* application = nullptr;
    ApplicationActions actions;
    std::unique_ptr<gtk::MainWindow> mainWindow;
    std::optional<std::string> failure;
};

// Runs in every process that starts, before it looks for a running instance.
gint onHandleLocalOptions(GApplication*, GVariantDict* options, gpointer data) {
    auto& shell = *static_cast<RunningShell*>(data);
    if (g_variant_dict_contains(options, "version")) {
        const WindowSettings* main = shell.app.window("main");
        std::cout << (main != nullptr ? main->title : shell.app.productName) << ' ' << shell.app.versionText
                  << std::endl;
        return 0;
    }
    // From here on the desktop's name for the program (see runWindowShell).
    g_set_prgname(shell.app.identifier.c_str());
    // Checked here, where a failure can still end the program with its own message: GTK's own start-up
    // would end the process itself when there is no display.
    if (!gtk_init_check(nullptr, nullptr)) {
        shell.failure = "cannot open a display";
        return 1;
    }
    // The class as well (GTK would capitalise the name's first letter).
    gdk_set_program_class(shell.app.identifier.c_str());
    return -1;  // go on: become the running instance, or hand over to it
}

// The first activation creates the main window; every later one (another start of the program) shows it.
void onActivate(GApplication*, gpointer data) {
    auto& shell = *static_cast<RunningShell*>(data);
    if (shell.mainWindow) {
        GtkWindow* window = shell.mainWindow->window();
        // A window that is still loading appears by itself, already drawn, when its page is ready.
        if (window != nullptr && gtk_widget_get_visible(GTK_WIDGET(window))) gtk_window_present(window);
        return;
    }
    const WindowSettings* settings = shell.app.window("main");
    if (settings == nullptr || !settings->createAtStart) {
        std::cerr << "Failed to setup app: the description has no main window to create\n";
        shell.failure = "the description has no main window to create";
        return;  // no window holds the application, so it ends
    }
    shell.mainWindow = std::make_unique<gtk::MainWindow>(shell.app, *settings, G_ACTION(shell.actions.about),
                                                         G_ACTION(shell.actions.quit));
    shell.actions.mainWindow = shell.mainWindow.get();
    // The application runs as long as its window lives.
    gtk_window_set_application(shell.mainWindow->window(), shell.application);
    installShortcuts(shell.mainWindow->window(), shell.actions);
    shell.configuration.setupStep(*shell.mainWindow);
    shell.mainWindow->load();
}

}  // namespace

std::optional<std::string> runWindowShell(const ShellConfiguration& configuration,
                                          const AppDescription& app) {
    // While the options are read, the command a person types: --help's "Usage:" line shows it. Once they
    // are read, the identifier takes its place (onHandleLocalOptions) as the program's name for the desktop:
    // Wayland's app id and the X window's class name, which docks match with the desktop entry.
    g_set_prgname(kCommandName);
    g_set_application_name(app.productName.c_str());
    preparePlatformEnvironment(gtk::kTestShell);
    if (!g_application_id_is_valid(app.identifier.c_str())) return "invalid application identifier";

    // Test shells are driven side by side by separate web drivers: each must stay its own instance.
    const GApplicationFlags flags = gtk::kTestShell ? G_APPLICATION_NON_UNIQUE : G_APPLICATION_DEFAULT_FLAGS;
    RunningShell shell(configuration, app);
    shell.application = gtk_application_new(app.identifier.c_str(), flags);
    GApplication* application = G_APPLICATION(shell.application);
    shell.actions.app = &app;
    g_signal_connect(shell.actions.about, "activate", G_CALLBACK(onAboutAction), &shell.actions);
    g_signal_connect(shell.actions.quit, "activate", G_CALLBACK(onQuitAction), &shell.actions);
    // Also reachable from outside, e.g. a dock's "Quit" through the application's D-Bus actions.
    g_action_map_add_action(G_ACTION_MAP(application), G_ACTION(shell.actions.about));
    g_action_map_add_action(G_ACTION_MAP(application), G_ACTION(shell.actions.quit));

    g_application_add_main_option(application, "version", 0, G_OPTION_FLAG_NONE, G_OPTION_ARG_NONE,
                                  "Show the program's version and exit", nullptr);
    g_application_set_option_context_summary(
        application,
        "A small black-and-white calculator: Basic, Scientific, Programming, Graphing and "
        "Convert.\nStarting it again while it runs brings its window to the front.");
    g_signal_connect(application, "handle-local-options", G_CALLBACK(onHandleLocalOptions), &shell);
    g_signal_connect(application, "activate", G_CALLBACK(onActivate), &shell);

    std::vector<char*> argv;
    for (const std::string& argument : configuration.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Until the main window is gone; in a second process, until the running instance has been told.
    const int status = g_application_run(application, static_cast<int>(argv.size()) - 1, argv.data());

    shell.actions.mainWindow = nullptr;
    shell.mainWindow.reset();
    g_object_unref(shell.application);
    if (shell.failure) return shell.failure;
    if (status != 0) return "the application ended with status " + std::to_string(status);
    return std::nullopt;
}

}  // namespace vantrel
