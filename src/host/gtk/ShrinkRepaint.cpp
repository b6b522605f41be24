// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/ShrinkRepaint.h"

namespace vantrel::gtk {

namespace {

// True when before has any area outside after, meaning the drawing lost some part. before is
// copied so the caller's region is untouched. Example: before spans x 0–100, after spans 0–80, so
// the 80–100 strip is left and the result is true.
bool leavesAnyPart(const cairo_region_t* before, const cairo_region_t* after) {
    cairo_region_t* left = cairo_region_copy(before);
    cairo_region_subtract(left, after);
    const bool any = !cairo_region_is_empty(left);
    cairo_region_destroy(left);
    return any;
}

}  // namespace

ShrinkRepaint::ShrinkRepaint(WebKitWebView* view) : view_(view) {}

ShrinkRepaint::~ShrinkRepaint() {
    if (last_ != nullptr) cairo_region_destroy(last_);
}

void ShrinkRepaint::drawn(const cairo_region_t* region) {
    if (last_ != nullptr && leavesAnyPart(last_, region)) {
        GtkWidget* view = GTK_WIDGET(view_);
        // Flips the bottom margin between 0 and 1 on each shrink, so the view's height goes down
        // by one pixel and back up on the next.
        gtk_widget_set_margin_bottom(view, gtk_widget_get_margin_bottom(view) == 0 ? 1 : 0);
    }
    // On the first call there is nothing to compare against, so the region is only stored.
    if (last_ != nullptr) cairo_region_destroy(last_);
    last_ = cairo_region_copy(region);
}

}  // namespace vantrel::gtk
