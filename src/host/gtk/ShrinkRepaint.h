// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>
#include <webkit2/webkit2.h>

namespace vantrel::gtk {

// Without compositing, WebKit keeps the page's pixels in a buffer of its own and lays each update over
// what is there: on a transparent page a transparent update clears nothing, so wherever the drawing
// shrinks (a panel hidden, a wrapped line undone) the old pixels would stay on screen. WebKit makes that
// buffer anew, blank, and paints the page into it whole whenever the view's size changes. So whenever the
// drawn region loses any part, the view's height changes by one pixel, down and back up on alternate
// shrinks: the page draws nothing on the window's bottom row, so it looks the same at either height.
class ShrinkRepaint {
  public:
    explicit ShrinkRepaint(WebKitWebView* view);
    ~ShrinkRepaint();
    ShrinkRepaint(const ShrinkRepaint&) = delete;
    ShrinkRepaint& operator=(const ShrinkRepaint&) = delete;

    // What the page draws now, in the view's logical pixels.
    void drawn(const cairo_region_t* region);

  private:
    WebKitWebView* view_;
    cairo_region_t* last_ = nullptr;
};

}  // namespace vantrel::gtk
