// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/WindowSpeech.h"

namespace vantrel::gtk {

namespace {

// U+00A0: silent, and it makes a repeated text a different name.
constexpr std::string_view kNoBreakSpace = "\xc2\xa0";

}  // namespace

void WindowSpeech::announce(std::string_view text) {
    if (text.empty()) return;
    AtkObject* accessible = gtk_widget_get_accessible(window_);
    if (accessible == nullptr) return;
    // The screen reader ignores a name equal to the last one it heard, but the same result twice is two
    // results: the repeat carries a no-break space.
    std::string name(text);
    if (name == lastName_) name += kNoBreakSpace;
    // ATK stays silent about a name given to an object that had none (the window's comes from its title):
    // the title is given first, so the text is a change that is sent.
    if (accessible->name == nullptr) atk_object_set_name(accessible, gtk_window_get_title(GTK_WINDOW(window_)));
    atk_object_set_name(accessible, name.c_str());
    lastName_ = std::move(name);
}

}  // namespace vantrel::gtk
