// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <string_view>

#include "host/Announcer.h"

namespace vantrel::gtk {

// Announcements through the window's accessible name. The web view sends no event when a live region's
// text changes, and the screen reader has no handler for the toolkit's announcement signal; a new name
// on the active window, though, is said at once. Only the accessible name changes: the window's title,
// which the desktop's task lists show, stays the program's name.
//
// The name changes a moment after the announcement is made: the same update may move the page's focus,
// which the screen reader says at once and which would cut off anything said before it.
class WindowSpeech final : public Announcer {
  public:
    explicit WindowSpeech(GtkWidget* window);
    ~WindowSpeech() override;
    WindowSpeech(const WindowSpeech&) = delete;
    WindowSpeech& operator=(const WindowSpeech&) = delete;

    void announce(std::string_view text) override;

  private:
    static gboolean speak(gpointer self);
    void setName(std::string name);

    GtkWidget* window_;  // cleared when the window goes
    std::string pending_;
    guint timer_ = 0;
    std::string lastName_;
};

}  // namespace vantrel::gtk
