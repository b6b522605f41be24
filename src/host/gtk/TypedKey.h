// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gdk/gdk.h>

#include <optional>
#include <string>

namespace vantrel::gtk {

// The name the page gives a key press (its KeyboardEvent.key for the keys the calculator takes): the
// typed character, or "Enter", "Escape", "Backspace". Nothing for other keys and for shortcuts (Ctrl, Alt
// or Super held), which stay with the window's accelerators.
std::optional<std::string> typedKeyName(guint keyval, GdkModifierType state);

}  // namespace vantrel::gtk
