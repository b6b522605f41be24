// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/InputShape.h"

#include <string>

#include "host/InputRegion.h"

namespace vantrel::gtk {

namespace {

// The measurement runs apart from the page's own scripts, in a script world of its own.
constexpr const char* kScriptWorld = "vantrel-input-shape";

}  // namespace

InputShape::InputShape(GtkWidget* window, WebKitWebView* view)
    : window_(window), view_(view), repaint_(view) {}

InputShape::~InputShape() {
    if (idle_ != 0) g_source_remove(idle_);
    g_cancellable_cancel(cancellable_);
    g_object_unref(cancellable_);
}

void InputShape::refresh() {
    // After the updates of this turn of the loop have reached the page: its scripts run in order.
    if (idle_ == 0) idle_ = g_idle_add(&InputShape::onIdle, this);
}

void InputShape::setZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    refresh();
}

gboolean InputShape::onIdle(gpointer self) {
    auto* me = static_cast<InputShape*>(self);
    me->idle_ = 0;
    const std::string_view script = inputRegionScript();
    webkit_web_view_evaluate_javascript(me->view_, script.data(), static_cast<gssize>(script.size()),
                                        kScriptWorld, nullptr, me->cancellable_, &InputShape::onMeasured, me);
    return G_SOURCE_REMOVE;
}

void InputShape::onMeasured(GObject* view, GAsyncResult* result, gpointer self) {
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
    if (value == nullptr) {
        // Cancelled means the window is gone, and this object with it.
        g_error_free(error);
        return;
    }
    if (jsc_value_is_string(value)) {
        char* text = jsc_value_to_string(value);
        static_cast<InputShape*>(self)->apply(text);
        g_free(text);
    }
    g_object_unref(value);
}

void InputShape::apply(const char* measuredJson) {
    const auto rectangles = inputRegionRectangles(measuredJson != nullptr ? measuredJson : "", zoom_);
    if (rectangles.empty()) {
        // Nothing measured (yet): the whole window takes input rather than none of it.
        gtk_widget_input_shape_combine_region(window_, nullptr);
        return;
    }
    cairo_region_t* region = cairo_region_create();
    for (const RegionRectangle& r : rectangles) {
        const cairo_rectangle_int_t rectangle{r.x, r.y, r.width, r.height};
        cairo_region_union_rectangle(region, &rectangle);
    }
    gtk_widget_input_shape_combine_region(window_, region);
    repaint_.drawn(region);
    cairo_region_destroy(region);
}

}  // namespace vantrel::gtk
