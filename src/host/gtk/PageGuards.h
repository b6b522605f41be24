// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <webkit2/webkit2.h>

namespace vantrel::gtk {

// Keeps the view on the application's own pages: every navigation, in the top frame or in a subframe, to
// anything but the application's scheme and host is ignored, and no page may open a window.
void guardNavigation(WebKitWebView* view);

// Trims the view's context menu to text editing (the graph fields need cut, copy and paste) and ends it
// with the application's About and Quit, so reload, back and forward never drop the interface. Outside
// an editable field it starts with the calculator's own Copy and Paste.
void useApplicationContextMenu(WebKitWebView* view, GAction* about, const char* aboutLabel, GAction* quit,
                               GAction* copy, GAction* paste);

}  // namespace vantrel::gtk
