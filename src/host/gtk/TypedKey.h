// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gdk/gdk.h>

#include <optional>

#include "ui/Key.h"

namespace vantrel::gtk {

// The key a GDK key press is, as the calculator reads it: a named key, or the printable character it
// types. Nothing for other keys and for shortcuts (Ctrl, Alt or Super held), which stay with the window's
// accelerators.
std::optional<Key> typedKey(guint keyval, GdkModifierType state);

}  // namespace vantrel::gtk
