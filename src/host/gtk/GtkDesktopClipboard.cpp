// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/GtkDesktopClipboard.h"

#include <memory>

namespace vantrel::gtk {

namespace {

// Looked up on each call, on the default display.
GtkClipboard* desktopClipboard() {
    return gtk_clipboard_get_for_display(gdk_display_get_default(), GDK_SELECTION_CLIPBOARD);
}

}  // namespace

void GtkDesktopClipboard::setText(const std::string& text) {
    // The length is passed explicitly, so the text is not measured by searching for a terminator.
    gtk_clipboard_set_text(desktopClipboard(), text.data(), static_cast<gint>(text.size()));
    // Kept after the calculator ends, where the desktop has a clipboard manager.
    gtk_clipboard_store(desktopClipboard());
}

void GtkDesktopClipboard::requestText(TextReceiver receive) {
    // The request answers later, so the receiver moves onto the heap and the callback takes
    // ownership of it.
    auto* pending = new TextReceiver(std::move(receive));
    gtk_clipboard_request_text(
        desktopClipboard(),
        [](GtkClipboard*, const gchar* text, gpointer data) {
            // Deletes the receiver after its single call; a null text (no text on the clipboard)
            // reaches it as an empty optional.
            std::unique_ptr<TextReceiver> receiver(static_cast<TextReceiver*>(data));
            (*receiver)(text != nullptr ? std::optional<std::string>(text) : std::nullopt);
        },
        pending);
}

}  // namespace vantrel::gtk
