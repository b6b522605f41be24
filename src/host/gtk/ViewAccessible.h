// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <webkit2/webkit2.h>

namespace vantrel::gtk {

// The web view's accessible object only holds the page's accessible tree. When the window gives the view
// the keyboard focus, the toolkit reports that holder as focused, and a screen reader says it as an
// unnamed, "grayed" object before the page's own focused control (the entry). The holder is reported
// as unfocused again at once, before the screen reader handles the first report, which it then passes
// over: what it says is the window and the control that really has the focus.
void passFocusToPage(WebKitWebView* view);

}  // namespace vantrel::gtk
