// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include "host/DesktopClipboard.h"

namespace vantrel::gtk {

// The desktop's clipboard (the CLIPBOARD selection, what Ctrl+C and Ctrl+V use in every application).
class GtkDesktopClipboard final : public DesktopClipboard {
  public:
    void setText(const std::string& text) override;
    void requestText(TextReceiver receive) override;
};

}  // namespace vantrel::gtk
