// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/WindowSpeech.h"

#include <utility>

namespace vantrel::gtk {

namespace {

// U+00A0: silent, and it makes a repeated text a different name.
constexpr std::string_view kNoBreakSpace = "\xc2\xa0";
// Long enough for the web process's focus event to reach the screen reader first.
constexpr guint kDelayMs = 200;

}  // namespace

WindowSpeech::WindowSpeech(GtkWidget* window) : window_(window) {
    g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
}

WindowSpeech::~WindowSpeech() {
    if (timer_ != 0) g_source_remove(timer_);
    if (window_ != nullptr) g_object_remove_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
}

void WindowSpeech::announce(std::string_view text) {
    if (text.empty()) return;
    // Announcements that come before the last is said are said together, in order.
    if (!pending_.empty()) pending_ += ". ";
    pending_ += text;
    if (timer_ == 0) timer_ = g_timeout_add(kDelayMs, &WindowSpeech::speak, this);
}

gboolean WindowSpeech::speak(gpointer self) {
    auto* me = static_cast<WindowSpeech*>(self);
    me->timer_ = 0;
    me->setName(std::exchange(me->pending_, {}));
    return G_SOURCE_REMOVE;
}

void WindowSpeech::setName(std::string name) {
    if (window_ == nullptr) return;
    AtkObject* accessible = gtk_widget_get_accessible(window_);
    if (accessible == nullptr) return;
    // The screen reader ignores a name equal to the last one it heard, but the same result twice is two
    // results: the repeat carries a no-break space.
    if (name == lastName_) name += kNoBreakSpace;
    // ATK stays silent about a name given to an object that had none (the window's comes from its title):
    // the title is given first, so the text is a change that is sent.
    if (accessible->name == nullptr) atk_object_set_name(accessible, gtk_window_get_title(GTK_WINDOW(window_)));
    atk_object_set_name(accessible, name.c_str());
    lastName_ = std::move(name);
}

}  // namespace vantrel::gtk
