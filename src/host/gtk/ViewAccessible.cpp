// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/ViewAccessible.h"

namespace vantrel::gtk {

namespace {

// Runs after the accessibility bridge has sent the report on: the second report follows it.
void onHolderState(AtkObject* holder, const gchar*, gboolean focused, gpointer) {
    if (focused) atk_object_notify_state_change(holder, ATK_STATE_FOCUSED, FALSE);
}

}  // namespace

void passFocusToPage(WebKitWebView* view) {
    // Asked for once the view is in the window, so the holder is the window's child in the tree.
    AtkObject* holder = gtk_widget_get_accessible(GTK_WIDGET(view));
    if (holder == nullptr) return;
    g_signal_connect(holder, "state-change::focused", G_CALLBACK(onHolderState), nullptr);
}

}  // namespace vantrel::gtk
