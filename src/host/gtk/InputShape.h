// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "host/gtk/ShrinkRepaint.h"

namespace vantrel::gtk {

// Keeps a transparent window's input shape to what its page draws (the elements marked as input regions,
// with their shadows), so a click on the see-through rest reaches the window behind. Measured again,
// once per burst, whenever the page may have changed; the same measure tells when the drawing shrank.
class InputShape {
  public:
    InputShape(GtkWidget* window, WebKitWebView* view);
    ~InputShape();
    InputShape(const InputShape&) = delete;
    InputShape& operator=(const InputShape&) = delete;

    void refresh();
    // The page zoom the window shows the page at: the page measures in its own pixels.
    void setZoom(double zoom);

  private:
    static gboolean onIdle(gpointer self);
    static void onMeasured(GObject* view, GAsyncResult* result, gpointer self);
    void apply(const char* measuredJson);

    GtkWidget* window_;
    WebKitWebView* view_;
    GCancellable* cancellable_ = g_cancellable_new();
    guint idle_ = 0;
    double zoom_ = 1.0;
    ShrinkRepaint repaint_;
};

}  // namespace vantrel::gtk
